// One kind of chest in the chest screen's carousel. A tap opens one of them.
#pragma once

#include <string_view>

#include "framework/views/item_base.h"

namespace deepworks {

struct BoxItemDataItem;
class SkeletonOrderInView;

class GroupBoxItem : public ItemBase {
 public:
  void RefreshItem(int id, int num);
  // Sets the chest down, shut, and lets it hop.
  void ShowBox();
  void OnBtnBoxClick();

 private:
  void InitView() override;
  void RegisterEvent() override;

  // Plays the animation of that name for the chest's grade.
  void Play(std::string_view animation);
  Routine YieldShowBox();
  Routine YieldOpenBox();

  int id_ = 0;
  const BoxItemDataItem* data_ = nullptr;
  SkeletonOrderInView* skeleton_ = nullptr;
  RoutineHandle yieldOpenBox_;
};

}  // namespace deepworks

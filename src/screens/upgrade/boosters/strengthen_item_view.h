// The booster screen: the multiples that are running, the boosters owned, and the prompt that
// confirms the use of one.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "framework/views/view_base.h"

namespace deepworks {

class StrengthenItem;
class StrengthenUseItem;

class StrengthenItemView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

  // Redraws the running multiples and their total.
  void RefreshUseItem();
  // Redraws the boosters owned.
  void RefreshNoUseItem();
  // Shows the prompt for a booster, or hides it.
  void OnGroupUseShow(bool isShow, int useItemID = kNoBooster);

 private:
  static constexpr int kNoBooster = -1;

  void InitView() override;
  void RegisterEvent() override;

  void OnBtnUseClick();
  void OnBtnCloseUseClick();
  void OnBtnAllMultipleClick();
  void OnBtnShopClick();

  std::vector<StrengthenUseItem*> listUseItem_;
  std::vector<StrengthenItem*> listNoUseItem_;
  int useItemID_ = kNoBooster;

  Node* groupNoUseItem_ = nullptr;
  Node* groupUseItem_ = nullptr;
  Label* lblAllMultiple_ = nullptr;
  Node* ownedList_ = nullptr;
  Node* groupUse_ = nullptr;
};

}  // namespace deepworks

// The login calendar, where each earned day's reward is claimed once. It is opened with the time in
// Unix seconds, as a std::int64_t.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/views/view_base.h"

namespace engine {
class Button;
}

namespace deepworks {

class DailyRewardItem;

class DailyRewardView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;

  // Null selects none. Any day can be selected, but only a claimable one collected.
  void SelectItem(DailyRewardItem* item);
  // Claims the selected day.
  void DoReward();

  std::int64_t localServerTime = 0;

 private:
  void InitView() override;
  void RegisterEvent() override;

  void Redraw();
  // Gold follows the income while the calendar is open.
  void ShowAmounts();

  Node* groupList_ = nullptr;
  Node* groupLoading_ = nullptr;
  Node* groupNoNetWork_ = nullptr;
  Node* content_ = nullptr;
  Button* btnCollect_ = nullptr;
  std::vector<DailyRewardItem*> listItem_;
  DailyRewardItem* selectItem_ = nullptr;
};

}  // namespace deepworks

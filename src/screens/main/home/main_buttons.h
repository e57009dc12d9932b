// The buttons of the main screen: when each is shown, and where it leads.
#pragma once

#include <string_view>

#include "framework/views/item_base.h"

namespace deepworks {

class MainButtons : public ItemBase {
 public:
  // Applies every rule, as the screen opens.
  void Refresh();
  // Shows what the progress flags have brought so far.
  void RevealByFlags();
  // The calendar and the limited-time gift, which come with their layer.
  void RevealDailyRewards();

  // A button of the side group, by its name.
  void ShowSideButton(std::string_view name, bool shown) const;

 private:
  void InitView() override;
  void RegisterEvent() override;
  void WireButtons();

  void RefreshPrestigePrompt();
  void RefreshPrestigeBadge();
  void RefreshExplore();
  void RefreshLimitedTimeGift();
  void RefreshDailyBoxes();

  void OnBoxCountChange();
  void OnStartExplore();
  void OnEndExplore();
  void OnRewardExplore();
  void OnDailyBoxReward(bool any_left);
  void OnGuideComplete(int step);

  Node* side_group_ = nullptr;
  Node* btnResetGame_ = nullptr;
  Node* picComplete_ = nullptr;
};

}  // namespace deepworks

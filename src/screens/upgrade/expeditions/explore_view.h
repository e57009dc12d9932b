// The expedition screen: the trip that is under way, the offers and their reroll, and the pop-up
// that goes through what a trip brought. The expeditions themselves are the player record's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/views/view_base.h"
#include "screens/upgrade/expeditions/explore_flight.h"
#include "screens/upgrade/expeditions/explore_select_item.h"

namespace deepworks {

class ExploreView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;

  void RefreshView();
  // Shows the rewards, which have been granted, one after another.
  void ShowReward(const ExploreData& collected);
  // A video has paid out, and shortens the running expedition if there is one.
  void DoReward();

 private:
  void InitView() override;
  void RegisterEvent() override;

  // Listens to the button at the path below "GroupView", and plays the button sound first.
  void OnClick(std::string_view path, std::function<void()> action);

  void OnRefreshItem();
  void RefreshLock();
  void RefreshReroll();
  void RefreshVideoButton();

  // Showing it brings the next reward. So does hiding it, while there is one.
  void ShowWindowBox(bool show);
  Routine YieldCloseWindow();

  void OpenList();
  void Reroll();
  void Unlock();

  void OnGameTimer();
  void OnStartExplore();
  void OnEndExplore();
  void OnSaveData_Bool(const std::string& key);

  std::vector<ExploreSelectItem*> listItem_;
  ExploreSelectItem* groupNowExplore_ = nullptr;
  ExploreFlight* flight_ = nullptr;

  // The rewards of the expedition that was collected last, and the next of them to show.
  std::vector<ExploreData::RewardData> completeData_;
  std::size_t rewardIndex_ = 0;
  RoutineHandle yieldCloseWindow_;

  Node* groupView_ = nullptr;
  Node* groupNoExplore_ = nullptr;
  Node* groupList_ = nullptr;
  Node* content_ = nullptr;
  Node* groupPrompt_ = nullptr;
  Node* groupLock_ = nullptr;
  Node* windowBox_ = nullptr;
  Button* btnVideo_ = nullptr;
  Button* btnRerollExpeditions_ = nullptr;
};

}  // namespace deepworks

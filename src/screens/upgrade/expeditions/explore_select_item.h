// One expedition: a row of the offer list, or the card of the one that is under way.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "screens/upgrade/expeditions/explore_rewards.h"

namespace deepworks {

class ExploreSelectItem : public ItemBase {
 public:
  // The offer must be an element of the player's list.
  void RefreshItem(const ExploreData& offer);
  void RefreshRewardItem();
  void OnGameTimer();

 private:
  void InitView() override;
  void RegisterEvent() override;

  // Null once the list no longer reaches that far.
  const ExploreData* Data() const;
  void OnBtnCollectClick();

  // The offer's place in the list, which moves its elements as it grows.
  std::size_t index_ = 0;
  std::vector<ExploreRewardItem*> listRewardItem_;

  Image* picBg_ = nullptr;
  Label* lblNowExplore_ = nullptr;
  Slider* sldTime_ = nullptr;
  Label* lblTime_ = nullptr;
  Node* groupReward_ = nullptr;
  Button* btnCollect_ = nullptr;
  Label* lblCollect_ = nullptr;
};

}  // namespace deepworks

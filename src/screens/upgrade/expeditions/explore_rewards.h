// How an expedition's reward is shown: as a tile beforehand, and in the pop-up once it is granted.
#pragma once

#include <string>

#include "economy/explore_data.h"
#include "engine/ui/image.h"
#include "framework/views/item_base.h"

namespace deepworks {

// Gives away only as much of the reward as was not left to chance.
class ExploreRewardItem : public ItemBase {
 public:
  void OnRefreshItem(const ExploreData::RewardData& reward);

 private:
  void InitView() override;
  void RegisterEvent() override {}

  void ShowAmount(const ExploreData::RewardData& reward);
  // Shows the group that the label is in.
  void ShowTop(std::string_view label, std::string text);

  Image* picIcon_ = nullptr;
  Image* picIcon1_ = nullptr;
  Node* picUnknown_ = nullptr;
};

// The pop-up's picture and text. No expedition brings a manager, so that kind has no text.
AssetRef<Sprite> GrantedPicture(const ExploreData::RewardData& reward);
std::string GrantedText(const ExploreData::RewardData& reward);

}  // namespace deepworks

// The prize that flies across the main screen from time to time. The first two that are caught pay
// a minute of income each, and the third brings an offer for a video.
#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "framework/views/item_base.h"

namespace deepworks {

class FlyingReward : public ItemBase {
 public:
  // Starts the count towards the next flight again.
  void RewardTwnEnd() { rewardTime_ = 0; }

 private:
  // Numbered as the buttons of each side are.
  enum class Kind { kFirst = 1, kSecond, kGift, kGoldOffer, kDiamondOffer };

  void InitView() override;
  void RegisterEvent() override;

  void OnCheckReward();
  void OnShowReward(bool isShow);
  Kind DrawKind() const;
  void OnFlightEnd();
  void OnBtnRewardClick();

  // From the left and from the right. The buttons are their children.
  std::array<Tween*, 2> flights_{};
  // The ticks since the count began.
  int rewardTime_ = 0;
  // Whether the last reward was caught, and how many of this round have been.
  bool isClick_ = false;
  int clickRewardCount_ = 0;
  bool isDiamondFlyReward_ = false;
};

}  // namespace deepworks

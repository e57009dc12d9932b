/*
 * Counts timer ticks and, when the wait is over, sends one of two tweens across the screen with a
 * single button active on it. A flight ends either in OnFlightEnd or in OnBtnRewardClick, and both
 * put the two sides back to their hidden start through OnShowReward(false). The number of catches
 * in the round decides what DrawKind picks and what a click then does, so both compare it with the
 * same constant.
 */
#include "screens/main/home/flying_reward.h"

#include <fmt/core.h>

#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/play_sound_manager.h"
#include "framework/views/view_manager.h"
#include "screens/common/rewards.h"
#include "screens/main/home/layer_flags.h"
#include "screens/shop/rewards/fly_reward_view.h"
#include "services/ridor_sdk_util.h"

namespace deepworks {
namespace {

constexpr int kCatchesBeforeOffer = 2;
constexpr double kSecondsOfIncome = 60;
constexpr int kDiamondOffersInTen = 3;

}  // namespace

void FlyingReward::InitView() {
  flights_ = {Child<Tween>("GroupLeftReward"), Child<Tween>("GroupRightReward")};
}

void FlyingReward::RegisterEvent() {
  Listen(EventNameList::GameTimer, &FlyingReward::OnCheckReward);
  for (Tween* flight : flights_) {
    Listen(flight->Finished(), &FlyingReward::OnFlightEnd);
    for (Button* button : flight->Owner().Collect<Button>()) {
      Listen(button->Clicked(), &FlyingReward::OnBtnRewardClick);
    }
  }
}

void FlyingReward::OnCheckReward() {
  const GameConfigs& configs = GameConfigs::Instance();
  if (!HasOpenedLayer(configs.ShowFlyRewardOpenLayer)) return;
  // The wait is the second entry after a catch and the first otherwise. Testing for equality lets
  // a count that has run past the wait in force start nothing more until it is set back to 0.
  if (++rewardTime_ != configs.ShowFlyRewardTime[isClick_ ? 1 : 0]) return;
  OnShowReward(true);
  isClick_ = false;
}

void FlyingReward::OnShowReward(bool isShow) {
  // Both sides are reset, whichever flew last, so that no earlier button is still active when a
  // new one is chosen.
  for (Tween* flight : flights_) {
    flight->SetEnabled(false);
    flight->ResetToBeginning();
    for (Node& button : flight->Owner().Children()) button.SetActive(false);
  }
  if (!isShow) return;

  // The upper bound is exclusive, so this gives 0 or 1.
  Tween& flight = *flights_[GameTools::GetRandomForInt(0, 2)];
  const Kind kind = DrawKind();
  isDiamondFlyReward_ = kind == Kind::kDiamondOffer;
  // The button's name comes from the enum's number: kGift is 3 and activates btnReward3.
  // Renumbering Kind would pick other buttons.
  flight.Owner().At(fmt::format("btnReward{}", static_cast<int>(kind))).SetActive(true);
  flight.PlayForward();
}

FlyingReward::Kind FlyingReward::DrawKind() const {
  if (clickRewardCount_ < kCatchesBeforeOffer) {
    return clickRewardCount_ == 0 ? Kind::kFirst : Kind::kSecond;
  }
  // The index is shared through GameConfigs and is only wrapped here, not advanced. An entry of 0
  // gives the gift; for others the draw from 0 to 9 makes 0, 1 and 2 a diamond offer.
  int& index = GameConfigs::Instance().NowFlyRewardIndex;
  if (index >= std::ssize(GameConfigs::ListFlyReward)) index = 0;
  if (GameConfigs::ListFlyReward[index] == 0) return Kind::kGift;
  return GameTools::GetRandomForInt(0, 10) < kDiamondOffersInTen ? Kind::kDiamondOffer
                                                                 : Kind::kGoldOffer;
}

void FlyingReward::OnFlightEnd() {
  OnShowReward(false);
  RewardTwnEnd();
}

void FlyingReward::OnBtnRewardClick() {
  PlaySoundManager::PlayButtonSound();
  OnShowReward(false);
  isClick_ = true;
  // Counts 0 and 1 pay gold. At 2 the offer opens and the round starts again, with rewardTime_
  // left for RewardTwnEnd to restart.
  if (clickRewardCount_ >= kCatchesBeforeOffer) {
    ViewManager::Instance().OpenView<FlyRewardView>(isDiamondFlyReward_);
    clickRewardCount_ = 0;
    return;
  }
  rewardTime_ = 0;
  // An income of 50 a second pays 3000.
  const double gold =
      kSecondsOfIncome * NumericalFormula::GetScendGoldByMine(GameTools::NowMineId(), false);
  Playerinfo::Instance().AddGold(gold);
  PlayCoins(gold);
  ++clickRewardCount_;
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_7);
}

}  // namespace deepworks

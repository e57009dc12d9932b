/*
 * Fixes the amount of one offer at opening and pays that same amount when DoReward reports the
 * video. The two are tied by unpaid_: OnOpen sets it to the kind on offer, and DoReward pays only
 * on a match and clears it. Closing the view tells the main view, if there is one.
 */
#include "screens/shop/rewards/fly_reward_view.h"

#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "generated/text_ids.h"
#include "screens/common/rewards.h"
#include "screens/main/home/main_view.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int kLeastDiamonds = 10;
constexpr int kMostDiamonds = 20;
constexpr double kSecondsOfIncome = 600;

}  // namespace

void FlyRewardView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  const bool isDiamond = values.Get<bool>(0);
  unpaid_ = isDiamond ? Offer::kDiamonds : Offer::kGold;
  groupDiamond_->SetActive(isDiamond);
  groupVideo_->SetActive(!isDiamond);
  if (isDiamond) {
    diamond_ = GameTools::GetRandomForInt(kLeastDiamonds, kMostDiamonds + 1);
    groupDiamond_->At<Label>("lblDiamondValue")
        .SetText(LanguageManager::Fill(text::kDiamondCount, GameTools::GoldToString(diamond_)));
  } else {
    // A reference, so the wrap is written to GameConfigs itself. DoReward raises the index without
    // a limit; with three entries in the list, 3 becomes 0 here.
    int& index = GameConfigs::Instance().NowFlyRewardIndex;
    if (index >= std::ssize(GameConfigs::ListFlyReward)) index = 0;
    gold_ = NumericalFormula::GetScendGoldByMine(GameTools::NowMineId(), false) * kSecondsOfIncome;
    groupVideo_->At<Label>("btnVideo/lblGoldValue").SetText(GameTools::GoldToString(gold_));
  }
}

void FlyRewardView::OnClose() {
  ViewBase::OnClose();
  if (MainView* const main = MainView::Current()) main->RewardTwnEnd();
}

void FlyRewardView::DoReward(bool isDiamond) {
  // After a new opening of the other kind, a late video for the old offer does not match and pays
  // nothing.
  if (unpaid_ != (isDiamond ? Offer::kDiamonds : Offer::kGold)) return;
  unpaid_ = Offer::kNone;
  ++GameConfigs::Instance().NowFlyRewardIndex;
  if (isDiamond) {
    Playerinfo::Instance().AddDiamond(diamond_);
    PlayDiamonds();
  } else {
    Playerinfo::Instance().AddGold(gold_);
    PlayCoins(gold_);
  }
  // If the view has already closed, the reward is still paid, but OnClose must not run again and
  // report a second end to the main view.
  if (IsOpen()) OnClose();
}

void FlyRewardView::InitView() {
  groupVideo_ = &Child("GroupBuyInfo/GroupInfo/GroupVideo");
  groupDiamond_ = &Child("GroupBuyInfo/GroupInfo/GroupVideoDiamond");
}

void FlyRewardView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  ListenForVideo(*groupVideo_, VOQPoints::ADTrigger::FlyReward);
  ListenForVideo(*groupDiamond_, VOQPoints::ADTrigger::FlyRewardDiamon);
}

void FlyRewardView::ListenForVideo(const Node& offer, VOQPoints::ADTrigger placement) {
  auto& button = offer.At<Button>("btnVideo");
  // The capture refers to the button itself, not to the local name, so it holds after this method
  // returns.
  Listen(button.Clicked(), [&button, placement] {
    PlaySoundManager::PlayButtonSound();
    SDKManager::Instance->ShowRewardAd(placement, button);
  });
}

}  // namespace deepworks

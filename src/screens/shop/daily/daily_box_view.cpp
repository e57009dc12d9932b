/*
 * Drives the daily chest screen: a free chest, the video chests with their step rewards, and the
 * gift that takes their place once they are gone. Refresh loads a DailyChests and the day's steps,
 * and the handlers then change that copy and redraw from it. A finished video comes in through
 * DoReward, which pays the step or passes on to Reward for the chest. As DailyChests stores each
 * change itself, Refresh can run again without losing progress.
 */
#include "screens/shop/daily/daily_box_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/reward_modules.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "screens/common/reward_icon.h"
#include "screens/shop/offers/gift_info_view.h"
#include "services/sdk_manager.h"
#include "services/store/offers.h"
#include "services/store/payment_manager.h"

namespace deepworks {
namespace {

constexpr char kStepDiamonds[] = "UI_Icon_Dollar01";

// For gold the count is seconds of the current site's income, not an amount: 60 at an income of 5
// a second reads as 300 gold. Other kinds show the plain count, such as x3.
std::string StepText(RewardType type, int count) {
  if (type != RewardType::Gold) return fmt::format("x{}", count);
  const double gold =
      count * NumericalFormula::GetScendGoldByMine(NumericalFormula::kCurrentMine, true);
  return LanguageManager::Fill(text::kAmountOf, LanguageManager::ToString(text::kGold),
                               GameTools::GoldToString(gold));
}

// A step of a kind that gives nothing leaves the slot as it was.
void ShowStep(const Node& slot, const RewardTriple& step) {
  const auto [kind, item, count] = step;
  const RewardType type{kind};
  if (type == RewardType::Admin) return;
  AssetRef<Sprite> icon = type == RewardType::Diamond ? ResourceManager::LoadTexture(kStepDiamonds)
                                                      : RewardIcon(type, item);
  if (!icon) return;
  slot.At<Image>("picRewardIcon").SetSprite(std::move(icon));
  slot.At<Label>("lblNum").SetText(StepText(type, count));
}

}  // namespace

void DailyBoxView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &DailyBoxView::RefreshCountdown);
  Refresh();
}

void DailyBoxView::DoReward() {
  if (chests_.VideoChestsLeft() == 0) return;
  // Counted before anything is drawn or paid, because the bar and the step number below are both
  // worked out from it.
  chests_.CountVideo();
  RefreshReward();
  RefreshChests();
  if (chests_.Videos() >= chests_.VideosNeeded()) return Reward(false);

  // StepsTaken already includes this video, hence the minus one. The first video of the second
  // chest gives 1 + 3 * 1 = 4, so index 3 of the list is paid. Past the end of a shorter list a
  // video pays no step.
  if (const int step = chests_.StepsTaken() - 1; step < std::ssize(listReward_)) {
    const auto [kind, item, count] = listReward_[step];
    Playerinfo::Instance().AddReward(RewardType{kind}, item, count, /*show_window=*/true);
  }
}

void DailyBoxView::Reward(bool isFree) {
  if (isFree ? chests_.IsFreeTaken() : chests_.VideoChestsLeft() == 0) return;
  // The id has to be read before the chest is marked: marking the first video chest moves
  // VideoChest on to the second, and the wrong one would be granted.
  const int chest = (isFree ? chests_.FreeChest() : chests_.VideoChest()).Data.ID;
  std::function<void()> on_close;
  if (isFree) {
    chests_.MarkFreeTaken();
  } else {
    chests_.MarkVideoChestTaken();
    // The full bar stays until the chest has been shown.
    on_close = [view = Handle(this)] {
      if (view) view->RefreshOffer();
    };
  }
  // The chest is stored as taken before it is granted, so a repeated call cannot grant the same
  // one again. For a video chest the icon and counts move on here, while the steps and the button
  // wait for on_close.
  RefreshChests();
  Raise(EventNameList::OnDailyBoxReward, chests_.IsAnythingLeft());
  Playerinfo::Instance().AddReward(RewardType::Box, chest, 1, /*show_window=*/true,
                                   std::move(on_close));
}

void DailyBoxView::RefreshReward() const {
  const int last_step = static_cast<int>(listReward_.size()) - 1;
  for (int i = 0; i < DailyChests::kStepsPerChest; ++i) {
    // The list runs through both chests, so the second begins at index 3. A shorter list repeats
    // its last step: with four steps the second chest shows 3, 3, 3. The list must hold at least
    // one step, or last_step would be -1.
    const int step = std::min(chests_.FirstStepOfChest() + i, last_step);
    const Node& slot =
        groupVideoBox_->At(fmt::format("GroupSlider/GroupReward{}/picRewardBg", i + 1));
    slot.At("picIsCollect").SetActive(step < chests_.StepsTaken());
    ShowStep(slot, listReward_[step]);
  }
  groupVideoBox_->At<Image>("GroupSlider/picSliderBg/picSliderValue")
      .SetFillAmount(static_cast<float>(chests_.Videos()) / DailyChests::kStepsPerChest);
}

void DailyBoxView::InitView() {
  groupFreeBox_ = &Child("GroupBackGround/GroupFreeBox");
  groupVideoBox_ = &Child("GroupBackGround/GroupVideoBox");
  groupBuyBox_ = &Child("GroupBackGround/GroupBuyBox");
}

void DailyBoxView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(groupFreeBox_->At<Button>("btnFreeBox").Clicked(), &DailyBoxView::OnBtnFreeClick);
  Listen(groupVideoBox_->At<Button>("btnVideo").Clicked(), &DailyBoxView::OnBtnVideoClick);
  Listen(groupBuyBox_->At<Button>("btnBuy").Clicked(), &DailyBoxView::OnBtnBuyClick);
  Listen(groupBuyBox_->At<Button>("picIcon").Clicked(), &DailyBoxView::OnBtnGiftClick);
  Listen(EventNameList::OnBuySuccesdEvent, &DailyBoxView::OnBuySuccesdEvent);
}

// The chests are loaded first because the steps and everything drawn depend on their day. Until
// the next call the view stays with that date, even past midnight.
void DailyBoxView::Refresh() {
  chests_ = DailyChests::Visit();
  listReward_ = chests_.Steps();
  RefreshChests();
  RefreshOffer();
}

void DailyBoxView::RefreshChests() const {
  groupFreeBox_->At<Image>("picFreeBoxIcon")
      .SetSprite(ResourceManager::LoadTexture(chests_.FreeChest().Data.Icon));
  groupFreeBox_->At("picCollect").SetActive(chests_.IsFreeTaken());
  groupFreeBox_->At<Button>("btnFreeBox").SetInteractable(!chests_.IsFreeTaken());

  groupVideoBox_->At<Image>("picVideoBoxIcon")
      .SetSprite(ResourceManager::LoadTexture(chests_.VideoChest().Data.Icon));
  groupVideoBox_->At<Label>("lblVideoCount")
      .SetText(fmt::format("{}/{}", chests_.Videos(), chests_.VideosNeeded()));
  groupVideoBox_->At<Label>("lblCount")
      .SetText(
          LanguageManager::Fill(text::kVideoChestsLeft, std::to_string(chests_.VideoChestsLeft())));
}

// The player is told whether the video chests are done before IsGiftOnOffer asks it about the
// gift. The gift and the videos share one place, so just one of the two groups is active.
void DailyBoxView::RefreshOffer() {
  const bool videos_done = chests_.VideoChestsLeft() == 0;
  Playerinfo::Instance().SetIsCanBuyRewardBoxGift(videos_done);
  groupVideoBox_->At<Button>("btnVideo").SetInteractable(!videos_done);
  RefreshReward();

  const bool gift = chests_.IsGiftOnOffer();
  groupVideoBox_->SetActive(!gift);
  groupBuyBox_->SetActive(gift);
  if (!gift) return;
  const ShopConfigDataItem& pack = OfferByID(offer::kRewardBoxGift);
  groupBuyBox_->At<Image>("picIcon").SetSprite(ResourceManager::LoadTexture(pack.Data.Icon));
  groupBuyBox_->At<Label>("btnBuy/Text").SetText(ProductOf(pack).Data.PriceName);
  RefreshCountdown();
}

// Also runs on the GameTimer event while the view is open. When the time runs out only the button
// is switched off; the group stays up until the next RefreshOffer.
void DailyBoxView::RefreshCountdown() {
  // An offer that runs out while it is shown can no longer be bought.
  groupBuyBox_->At<Button>("btnBuy").SetInteractable(chests_.IsGiftOnOffer());
  if (!chests_.IsGiftOnOffer()) return;
  groupBuyBox_->At<Label>("lblBuyTime")
      .SetText(GameTools::TimeToString(Playerinfo::Instance().RewardBoxItemGiftTime()));
}

void DailyBoxView::OnBtnFreeClick() {
  PlaySoundManager::PlayButtonSound();
  Reward(true);
  SDKManager::LogAdjust(AJPoint::dailyboxreward);
}

void DailyBoxView::OnBtnVideoClick() {
  PlaySoundManager::PlayButtonSound();
  SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::DailyVideoBox,
                                     groupVideoBox_->At<Button>("btnVideo"));
}

void DailyBoxView::OnBtnBuyClick() {
  PlaySoundManager::PlayButtonSound();
  PaymentManager::Instance->BuyShopItem(offer::kRewardBoxGift, [view = Handle(this)] {
    if (view) view->BuyCallBack();
  });
}

void DailyBoxView::OnBtnGiftClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<GiftInfoView>(offer::kRewardBoxGift);
}

void DailyBoxView::OnBuySuccesdEvent(int offer_id) {
  if (offer_id == offer::kRewardBoxGift) Refresh();
}

// The gift part of IsAnythingLeft is read from the player at the call, so it is current even
// before Refresh.
void DailyBoxView::BuyCallBack() {
  Raise(EventNameList::OnDailyBoxReward, chests_.IsAnythingLeft());
  Refresh();
}

}  // namespace deepworks

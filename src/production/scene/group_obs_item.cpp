/*
 * Leads a closed layer through its lock states: an obstacle goes from Lock to OnTime once gold is
 * paid, to OnTimeEnd when the countdown runs out and to RemoveObsComplete on a tap, after which
 * gold or diamonds open the layer. A layer without an obstacle can be opened at once. State and
 * countdown are kept in the Miner, and SetUnlockState shows the part of the panel that fits them.
 * OnOpen must run before the buttons are used, since it sets the row and the miner that they work
 * on. Timer and gold events also reach a closed panel, so their handlers test for null first.
 */
#include "production/scene/group_obs_item.h"

#include "data/production_modules.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/tips_view.h"
#include "framework/widgets/affordable.h"
#include "framework/widgets/camera_shake.h"
#include "generated/text_ids.h"
#include "production/actors/mining_area.h"
#include "production/scene/layer_opening.h"
#include "production/scene/site_ports.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int kMinute = 60;
constexpr int kVideoSeconds = 30 * kMinute;
constexpr int kSecondsPerDiamond = 60;

// A new player's first obstacle hides a bargain.
constexpr int kPriceCutSite = 1;
constexpr int kPriceCutLayer = 6;
constexpr double kPriceCut = 2.5;

// Each takes the price if the player has it, and says whether it did.
bool PayGold(double price) {
  Playerinfo& player = Playerinfo::Instance();
  // A price equal to the player's gold can be paid. A refusal takes nothing and shows no message,
  // unlike the one for diamonds.
  if (price > player.Gold()) return false;
  player.SetGold(player.Gold() - price);
  return true;
}

bool PayDiamonds(int price) {
  Playerinfo& player = Playerinfo::Instance();
  if (price > player.Diamond()) {
    TipsView::ShowTipLackOfDiamonds(price);
    return false;
  }
  player.SetDiamond(player.Diamond() - price);
  return true;
}

}  // namespace

void GroupObsItem::OnOpen(const MineLayerInfoDataItem& row) {
  Owner().SetActive(true);
  data_ = &row;
  minerData_ = GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(row.Data.Layer);
  // The prices depend on this id, so it has to be set before SetUnlockState shows them.
  mainlandId_ = GameTools::NowMainlandId();
  // A layer with a diamond price of 0 can be opened with gold only.
  btnDiamondUnlock_->Owner().SetActive(row.Data.UnlockDiamond > 0);
  SetUnlockState();
  Owner().MoveToLast();
}

void GroupObsItem::OnClose() {
  data_ = nullptr;
  minerData_ = nullptr;
  Owner().SetActive(false);
}

void GroupObsItem::DoReward() {
  // The countdown may have ended, or the panel closed, while the video ran, hence the test. With
  // 2400 seconds left the video leaves 600 and makes no sound; with 1200 left it ends the
  // countdown and the sound plays.
  if (IsTimer() && CountDown(kVideoSeconds)) PlaySoundManager::PlayButtonSound();
}

void GroupObsItem::OnCreate() {
  groupButton_ = &Child("GroupButton");
  btnGoldUnlock_ = Child<Button>("GroupButton/btnGoldUnlock");
  lblUnlockGoldValue_ = Child<Label>("GroupButton/btnGoldUnlock/lblGoldValue");
  btnDiamondUnlock_ = Child<Button>("GroupButton/btnDiamondUnlock");
  lblUnlockDiamondValue_ = Child<Label>("GroupButton/btnDiamondUnlock/lblDiamondValue");

  groupTime_ = &Child("GroupTime");
  objRemoveObs_ = &groupTime_->At("picRemoveObj");
  btnRemoveObs_ = &objRemoveObs_->At<Button>("btnRemoveObs");
  lblGoldSpend_ = &objRemoveObs_->At<Label>("lblGoldValue");
  lblTime_ = &objRemoveObs_->At<Label>("lblGoldValue/picTimeIcon/lblTime");
  objSlider_ = &groupTime_->At("picTimeSliderBg");
  sldTime_ = &objSlider_->At<Slider>("sldTime");
  lblRemoveObsTime_ = &objSlider_->At<Label>("sldTime/lblTime");
  btnVideo_ = &objSlider_->At<Button>("btnVideo");
  // What a video takes off the clearing's time: "-30m".
  btnVideo_->Owner().At<Label>("lblFree").SetText(
      "-" + LanguageManager::Fill(text::kTimeMinutes, std::to_string(kVideoSeconds / kMinute)));
  lblDiamondValue_ = &objSlider_->At<Label>("btnDiamond/lblDiamondValue");
  objUnlock_ = &groupTime_->At("picUnlockBg");

  Listen(btnGoldUnlock_->Clicked(), &GroupObsItem::OnBtnGoldUnlockClick);
  Listen(btnDiamondUnlock_->Clicked(), &GroupObsItem::OnBtnDiamondUnlockClick);
  Listen(btnRemoveObs_->Clicked(), &GroupObsItem::OnBtnRemoveObsClick);
  Listen(btnVideo_->Clicked(), &GroupObsItem::OnBtnVideoClick);
  Listen(objSlider_->At<Button>("btnDiamond").Clicked(), &GroupObsItem::OnBtnDiamondClick);
  Listen(objUnlock_->At<Button>().Clicked(), &GroupObsItem::OnBtnUnlockClick);
  Listen(EventNameList::GameTimer, &GroupObsItem::OnGameTimer);
  Listen(EventNameList::OnGoldChange, &GroupObsItem::OnGoldChange);
}

void GroupObsItem::OnBtnRemoveObsClick() {
  if (!PayGold(ClearingPrice())) return;
  PlaySoundManager::PlayButtonSound();
  MoveOnTo(MineLockType::OnTime);
}

void GroupObsItem::OnBtnDiamondClick() {
  if (!PayDiamonds(FinishingDiamonds())) return;
  PlaySoundManager::PlayButtonSound();
  // Taking off all the time that is left brings the countdown to 0, so this moves the layer on to
  // OnTimeEnd just as the timer would.
  CountDown(minerData_->UnLockTime());
}

void GroupObsItem::OnBtnVideoClick() {
  // Nothing is granted here. The time comes off in DoReward, once the video has paid out.
  SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::UnlockMineLayer, *btnVideo_);
}

void GroupObsItem::OnBtnUnlockClick() {
  PlaySoundManager::Play(sound::kRemoveObs);
  MoveOnTo(MineLockType::RemoveObsComplete);
  // Shown anew, the rubble flies again.
  Node& rubble = Child("Rubble");
  rubble.SetActive(false);
  rubble.SetActive(true);
}

void GroupObsItem::OnBtnGoldUnlockClick() {
  if (!PayGold(OpeningPrice())) return;
  OnMineUnlock();
  Guides().CloseGuide(Guide::kOpenFirstLayer, /*is_complete=*/true);
  // The panel has moved on to the next layer by now.
  if (AwaitsPriceCut(kPriceCutLayer + 1, MineLockType::Lock)) {
    PlayerPrefsTools::SetData(PlayerPrefsTools::FirstUnlockSixLayer, 1);
  }
}

void GroupObsItem::OnBtnDiamondUnlockClick() {
  if (PayDiamonds(data_->Data.UnlockDiamond)) OnMineUnlock();
}

void GroupObsItem::OnGameTimer() {
  if (IsTimer()) CountDown(1);
}

void GroupObsItem::OnGoldChange() {
  // Both prices are worked out from the row, which is null while the panel is closed.
  if (!data_) return;
  const double gold = Playerinfo::Instance().Gold();
  ShowAffordable(*lblGoldSpend_, ClearingPrice() <= gold, btnRemoveObs_);
  ShowAffordable(*lblUnlockGoldValue_, OpeningPrice() <= gold, btnGoldUnlock_);
}

void GroupObsItem::MoveOnTo(MineLockType state) {
  // The state is written first because SetUnlockState reads it back from the miner.
  minerData_->SetMineLockType(state);
  SetUnlockState();
}

bool GroupObsItem::CountDown(int seconds) {
  minerData_->SetUnLockTime(minerData_->UnLockTime() - seconds);
  ShowCountdown();
  // Zero or less ends the countdown, so a step that is longer than the time left ends it too.
  if (minerData_->UnLockTime() > 0) return false;
  MoveOnTo(MineLockType::OnTimeEnd);
  return true;
}

void GroupObsItem::OnMineUnlock() {
  const int layer = minerData_->Layer();
  SiteHost& host = Port<SiteHost>::Get();
  ReportLayerOpening(layer);
  host.ShowObsEffect();
  minerData_->SetMineLockType(MineLockType::Unlock);
  RewardLayerOpening(layer);
  // Closing comes before the refresh, which can open the panel for the next layer; in the other
  // order that layer's panel would be closed again. Afterwards the members no longer belong to the
  // layer just opened.
  OnClose();
  host.RefreshMineItem();
  PlaySoundManager::Play(sound::kOpenLayer);
  if (CameraShake::instance) CameraShake::instance->Shake();
}

void GroupObsItem::SetUnlockState() {
  const MineLockType state = minerData_->MineLockType();
  // An obstacle blocks the opening buttons until its rubble is cleared, so the end of the
  // countdown alone is not enough.
  const bool blocked = data_->IsObstacle && state != MineLockType::RemoveObsComplete;
  groupButton_->SetActive(!blocked);
  groupTime_->SetActive(blocked);
  // Opening the panel or changing the state need not come with a change of gold, so the price
  // colours are brought up to date here.
  OnGoldChange();
  if (!blocked) return RefreshUnlockSpend();

  // Of these three parts, a blocked layer shows the one that belongs to its state.
  objRemoveObs_->SetActive(state == MineLockType::Lock);
  objSlider_->SetActive(state == MineLockType::OnTime);
  objUnlock_->SetActive(state == MineLockType::OnTimeEnd);
  lblGoldSpend_->SetText(GameTools::GoldToString(ClearingPrice()));
  lblTime_->SetText(GameTools::TimeToString(data_->Data.RemoveObstaclesTime));
  ShowCountdown();
}

void GroupObsItem::RefreshUnlockSpend() {
  lblUnlockDiamondValue_->SetText(std::to_string(data_->Data.UnlockDiamond));
  lblUnlockGoldValue_->SetText(GameTools::GoldToString(OpeningPrice()));
}

void GroupObsItem::ShowCountdown() {
  const int seconds = minerData_->UnLockTime();
  // The slider falls from 1 towards 0: 900 seconds left of 3600 give 0.25. The cast keeps the
  // share from being cut to a whole number.
  sldTime_->SetValue(static_cast<double>(seconds) / data_->Data.RemoveObstaclesTime);
  lblRemoveObsTime_->SetText(GameTools::TimeToString(seconds));
  lblDiamondValue_->SetText(std::to_string(FinishingDiamonds()));
}

bool GroupObsItem::IsTimer() const {
  return minerData_ && minerData_->MineLockType() == MineLockType::OnTime;
}

bool GroupObsItem::AwaitsPriceCut(int layer, MineLockType state) const {
  return minerData_ && minerData_->Layer() == layer && minerData_->MineLockType() == state &&
         GameTools::NowMineId() == kPriceCutSite &&
         !PlayerPrefsTools::HasKey(PlayerPrefsTools::FirstUnlockSixLayer);
}

double GroupObsItem::ClearingPrice() const { return data_->RemoveObstaclesSpend(mainlandId_); }

double GroupObsItem::OpeningPrice() const {
  const double price = data_->UnlockSpend(mainlandId_);
  // The cut applies only after the obstacle is cleared: a price of 1000 then becomes 1000 / 2.5 =
  // 400. The label, its colour and the payment all take the price from here, so they agree.
  const bool is_cut = AwaitsPriceCut(kPriceCutLayer, MineLockType::RemoveObsComplete);
  return is_cut ? price / kPriceCut : price;
}

int GroupObsItem::FinishingDiamonds() const {
  // Whole minutes are charged and the rest is dropped: 150 seconds cost 2 diamonds, and 59 seconds
  // cost none.
  return minerData_->UnLockTime() / kSecondsPerDiamond;
}

}  // namespace deepworks

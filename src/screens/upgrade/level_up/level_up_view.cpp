/*
 * Runs the level-up screen for one workplace, given by the actor type and layer that `OnOpen`
 * reads. Choosing a step sets the number of levels, and `RefreshInfo` then works out the target,
 * the rows, the milestones and the price from it. `OnLevelUp` carries out both kinds of purchase,
 * by gold and by video, using the step and price that the last refresh left in the fields. A video
 * goes its own way round: an offer draws a count, the button stores it as asked for, and
 * `DoReward` grants it.
 */
#include "screens/upgrade/level_up/level_up_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "data/production_modules.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "economy/reward_screens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/saturate.h"
#include "framework/tweens/tween_element.h"
#include "framework/views/rows.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "production/actors/actor.h"
#include "screens/common/price_label.h"
#include "screens/upgrade/level_up/free_levels.h"
#include "screens/upgrade/level_up/stat_rows.h"
#include "screens/upgrade/role_cards/role_card_view.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

using LevelUpType = LevelUpView::LevelUpType;

// In the order of `LevelUpType`, because a button's index is cast to the step and the step back to
// an index.
constexpr std::array kStepButtons = {"lblLevel_1", "lblLevel_10", "lblLevel_50", "lblLevel_Max"};
// `Max` has no entry: its count depends on the actor and layer, and `RefreshSelectLevelUp` gets it
// from the formula.
constexpr auto kStepLevels = MapOf<LevelUpType, int>(
    {{LevelUpType::One, 1}, {LevelUpType::Ten, 10}, {LevelUpType::Fifty, 50}});
constexpr auto kLevelUpSounds = MapOf<ActorType, std::string_view>({
    {ActorType::MiningArea, sound::kFarmerLevelUp},
    {ActorType::ElevatorWorker, sound::kElevatorLevelUp},
    {ActorType::WarehouseWorker, sound::kWarehouseLevelUp},
});

// Only diggers have their layer in the title, as the lift and the storehouse have just the one.
std::string Title(Workplace place, int level) {
  std::string title = LanguageManager::ToString(GameConfigs::DicActorName[place.actor]);
  if (place.actor == ActorType::MiningArea) {
    title += ' ' + LanguageManager::Fill(text::kLayerNumber, std::to_string(place.layer));
  }
  return fmt::format("{} {}", title, LanguageManager::Fill(text::kLevel, std::to_string(level)));
}

std::string LevelUpCaption(int levels) {
  return ReplaceAll(LanguageManager::ToString(text::kLevelUpTimes), "XXX", fmt::to_string(levels));
}

// The level that `levels` more would reach: never below the present one, nor past the last.
int TargetLevel(int level, int levels, int max_level) {
  // Level 795 with 10 more and a last level of 800 gives 800. The inner `max` keeps the upper
  // bound from falling below the lower, which `clamp` does not allow: a level of 805 with the same
  // last level stays 805.
  return std::clamp(SaturatingAdd(level, levels), level, std::max(level, max_level));
}

// Grants the diamonds of the milestones between the two levels, and opens the money screen only if
// there are some.
void PayMilestones(Workplace place, int level, int target) {
  const int diamonds =
      NumericalFormula::GetLevelUpAddDiamond(level, target, place.layer, place.actor);
  if (diamonds <= 0) return;
  Playerinfo::Instance().AddDiamond(diamonds);
  Port<RewardScreens>::Get().ShowMoney(CurrencyType::Diamond, {});
}

// Both guides are closed whichever of them is running, since one level-up fulfils either. The log
// entries depend on the running guide, so they have to come before the closing.
void CompleteGuides() {
  if (Guides().IsGuideNow(Guide::kLevelUp) && !RidorSdkUtil::Logged("New_5")) {
    RidorSdkUtil::LogOnce("New_5");
  } else if (Guides().IsGuideNow(Guide::kLevelUpAgain)) {
    RidorSdkUtil::LogOnce("New_9");
  }
  Guides().CloseGuide(Guide::kLevelUp, true);
  Guides().CloseGuide(Guide::kLevelUpAgain, true);
}

}  // namespace

void LevelUpView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::OnGoldChange, &LevelUpView::OnGoldChange);
  ListenWhileOpen(EventNameList::GameTimer, &LevelUpView::OnGameTimer);
  // The workplace must be set before the refreshes, which read it. The pending offer comes last,
  // because `OnVideoLevelUp` compares the level and the last level that `RefreshRememberedStep`
  // has just stored.
  actorType_ = values.Get<ActorType>(0);
  layer_ = values.Get<int>(1);
  sparks_->SetActive(false);
  RefreshRememberedStep();
  RefreshRoleCard();
  if (const auto offer = GameManager::Instance().VideoLevelUpData) OnVideoLevelUp(*offer);
}

void LevelUpView::OnLevelUp(bool isVideo) {
  Playerinfo& player = Playerinfo::Instance();
  // Copied, because a refresh during the purchase would overwrite `levelUpSpend_` with the price
  // of the next step.
  const double price = levelUpSpend_;
  if (!isVideo && price > player.Gold()) return;

  const int level = ShownActor().LevelAt(layer_);
  // The level is read again here, while the step and the last level come from the latest refresh.
  // The clamp in `TargetLevel` keeps a step of 10 from passing the end.
  const int target = TargetLevel(level, selectLeveUp_, maxLevel_);
  if (target == maxLevel_) Raise(EventNameList::OnVideoLevelUpOver);
  PayMilestones(Place(), level, target);
  ShownActor().SetLevelAt(layer_, target);
  PlaySoundManager::Play(kLevelUpSounds[actorType_]);
  // The gold goes after the level is set, so a refresh that the change of gold sets off already
  // finds the new level and prices the step after it.
  if (!isVideo) player.AddGold(-price);
  // A step of 0 levels has nothing to celebrate.
  if (target > level) Celebrate();
  CompleteGuides();
}

void LevelUpView::DoReward() {
  // The request is cleared as it is read, so a second call grants nothing. The reward also lapses
  // if the screen now shows another workplace or the offer is gone.
  const auto asked = std::exchange(askedLevelUp_, std::nullopt);
  if (!asked || asked->place != Place() || !GameManager::Instance().VideoLevelUpData) return;
  // Borrows the step field for the video's count. The refresh afterwards puts the player's own
  // step back, and is needed here because a video spends no gold and so brings no `OnGoldChange`
  // by itself.
  selectLeveUp_ = asked->levels;
  OnLevelUp(true);
  RefreshRememberedStep();
}

void LevelUpView::InitView() {
  const Node& dialog = Child("GroupBackGround");
  lblTitle_ = &dialog.At<Label>("lblTitle");
  // Built here and not with the view, since both parts bind references to nodes below the dialog.
  head_.emplace(dialog.At("GroupTop"));
  milestones_.emplace(dialog.At("GroupTop/GroupLevel"));
  btnRoleCard_ = &dialog.At<Button>("GroupTop/GroupHead/picIconBg/picIcon");
  sparks_ = &dialog.At("GroupTop/Sparks");
  groupInfo_ = &dialog.At("GroupInfo");

  const Node& bottom = dialog.At("GroupBottom");
  std::ranges::transform(kStepButtons, btnSteps_.begin(), [&](const char* name) {
    return &bottom.At("GorupLevel").At<Button>(name);
  });
  picSelect_ = &bottom.At("GorupLevel/picSelect");
  btnLevelUp_ = &bottom.At<Button>("GroupLevelUp/btnLevel");
  lblAddLevel_ = &bottom.At<Label>("GroupLevelUp/btnLevel/picBg/lblLevelValue");
  lblGoldValue_ = &bottom.At<Label>("GroupLevelUp/LevelGold/lblGoldValue");
  btnVideo_ = &bottom.At<Button>("btnVideo");
  lblVideoLevelUp_ = &bottom.At<Label>("btnVideo/lblLevelUp");
}

// The two video events use `Listen`, unlike those in `OnOpen`, so they do not end with the closing
// of the screen.
void LevelUpView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  for (std::size_t i = 0; i < btnSteps_.size(); ++i) {
    Listen(btnSteps_[i]->Clicked(),
           [this, i] { OnBtnSelectLevelClick(static_cast<LevelUpType>(i)); });
  }
  Listen(btnLevelUp_->Clicked(), &LevelUpView::OnBtnLevelUpClick);
  Listen(btnRoleCard_->Clicked(), &LevelUpView::OnBtnRoleCardClick);
  Listen(btnVideo_->Clicked(), &LevelUpView::OnBtnVideoClick);
  Listen(EventNameList::OnVideoLevelUp, &LevelUpView::OnVideoLevelUp);
  Listen(EventNameList::OnVideoLevelUpOver, &LevelUpView::OnVideoLevelUpOver);
}

Actor& LevelUpView::ShownActor() const { return *GameTools::GetNowActor(actorType_); }

void LevelUpView::RefreshSelectLevelUp(LevelUpType step) {
  // Stored before `RefreshInfo`, which limits the target by it.
  maxLevel_ = ShownActor().DataTemp()->MaxLevel;
  selectLeveUp_ = step == LevelUpType::Max ? NumericalFormula::GetMaxLevelUp(layer_, actorType_)
                                           : kStepLevels[step];
  // At the last level any step becomes 0, so that the target equals the level and the rows show no
  // gain.
  if (ShownActor().LevelAt(layer_) == maxLevel_) selectLeveUp_ = 0;
  // The marker and the buttons have the same parent, so a local position can be copied from one to
  // the other.
  picSelect_->SetLocalPosition(btnSteps_[static_cast<std::size_t>(step)]->Owner().LocalPosition());
  RefreshInfo();
}

void LevelUpView::RefreshInfo() {
  nowLevel_ = ShownActor().LevelAt(layer_);
  const int target = TargetLevel(nowLevel_, selectLeveUp_, maxLevel_);

  listLevelUpItemData_ = StatRows(Place(), nowLevel_, target);
  ShowRows(listLevelUpItem_, *groupInfo_, listLevelUpItemData_,
           [this](LevelUpItemValue& row, const auto& data) { row.RefreshItem(data, layer_); });
  // Colours the rows at once, without waiting for the next tick.
  OnGameTimer();
  milestones_->Show(Place(), nowLevel_, target);
  lblTitle_->SetText(Title(Place(), nowLevel_));

  // The price is asked for by the target level, not by the size of the step. A price of 0 means
  // that there is nothing to buy, so the button is off although the gold would cover it.
  levelUpSpend_ = NumericalFormula::GetLevelUpSpend(layer_, target, actorType_);
  const bool can_buy = ShowGoldPrice(*lblGoldValue_, levelUpSpend_) && levelUpSpend_ != 0;
  btnLevelUp_->SetInteractable(can_buy);
  if (!can_buy) Guides().CloseGuide(Guide::kLevelUpAgain, true);
  lblAddLevel_->SetText(LevelUpCaption(selectLeveUp_));
}

void LevelUpView::Celebrate() {
  GameTools::PlayTweenElement(nullptr, Owner(), TweentriggerType::_onRefresh);
  // Particles start anew each time they are shown.
  sparks_->SetActive(false);
  sparks_->SetActive(true);
}

void LevelUpView::OnBtnSelectLevelClick(LevelUpType step) {
  // Stores the new step and compares the old one in a single move. An actor type without an entry
  // yet counts as `One`, so choosing `One` first changes nothing.
  if (std::exchange(dicSelectLevelUpType_[actorType_], step) == step) return;
  PlaySoundManager::PlayButtonSound();
  RefreshSelectLevelUp(step);
  picSelect_->At<UITweener>().Replay();
}

void LevelUpView::OnBtnLevelUpClick() {
  PlaySoundManager::PlayButtonSound();
  OnLevelUp(false);
}

void LevelUpView::OnBtnRoleCardClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<RoleCardView>(actorType_);
  OnClose();
}

void LevelUpView::OnBtnVideoClick() {
  PlaySoundManager::PlayButtonSound();
  // Stored before the video is asked for, so that `DoReward` finds it whenever the payout comes,
  // even if a later offer has redrawn `videoLevelUp_`.
  askedLevelUp_ = {Place(), videoLevelUp_};
  SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::ActorLevelUp, *btnVideo_);
}

void LevelUpView::OnGameTimer() {
  for (LevelUpItemValue* row : listLevelUpItem_) {
    if (row->Owner().IsActive()) row->OnGameTimer(actorType_, layer_);
  }
}

void LevelUpView::OnVideoLevelUp(const VideoLevelUpOffer& offer) {
  videoLevelUpType_ = offer.place.actor;
  // Below the last level the button shows only for the very workplace of the offer. At the last
  // level the event ends the offer for every listener, this screen's button among them.
  if (nowLevel_ < maxLevel_) {
    btnVideo_->Owner().SetActive(offer.place == Place());
  } else {
    Raise(EventNameList::OnVideoLevelUpOver);
  }
  // An offer to another kind of actor keeps the old count. One to another layer of the same kind
  // is drawn for, though its button is hidden.
  if (videoLevelUpType_ != actorType_) return;
  videoLevelUp_ = DrawFreeLevels(offer, nowLevel_, maxLevel_);
  lblVideoLevelUp_->SetText(LevelUpCaption(videoLevelUp_));
  // No video is offered for nothing, as when the level lies in no band of counts: the button and
  // the offer's markers go, as for an actor at its last level.
  if (videoLevelUp_ < 1) Raise(EventNameList::OnVideoLevelUpOver);
}

void LevelUpView::OnVideoLevelUpOver() { btnVideo_->Owner().SetActive(false); }

}  // namespace deepworks

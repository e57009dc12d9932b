/*
 * Runs the expedition screen: the card of the current trip, the list of offers, the reroll with
 * its waiting time, the lock and the reward pop-up. Clicks change the player's data, and the start
 * and end events bring the result back to the screen. Rewards wait in completeData_, and
 * ShowWindowBox steps through them one at a time with rewardIndex_. InitView must come before
 * RegisterEvent, which finds its buttons from the nodes stored there.
 */
#include "screens/upgrade/expeditions/explore_view.h"

#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/saturate.h"
#include "framework/views/rows.h"
#include "generated/text_ids.h"
#include "screens/common/rewards.h"
#include "screens/main/home/layer_flags.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr float kRewardShownSeconds = 2;

}  // namespace

void ExploreView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &ExploreView::OnGameTimer);
  RefreshLock();
  RefreshView();
}

void ExploreView::OnClose() {
  flight_->Silence();
  ViewBase::OnClose();
}

void ExploreView::RefreshView() {
  Playerinfo& player = Playerinfo::Instance();
  const ExploreData* const running = player.NowExploreData();
  groupNowExplore_->Owner().SetActive(running != nullptr);
  groupNoExplore_->SetActive(running == nullptr);
  // Only a running expedition can be drawn, as RefreshItem takes a reference; without one the card
  // is hidden and keeps its old contents.
  if (running) groupNowExplore_->RefreshItem(*running);
  flight_->Show(running);

  const int trips_left = player.ExploreCountByDay();
  groupView_->At<Label>("lblCount")
      .SetText(LanguageManager::Fill(text::kExpeditionsLeft, std::to_string(trips_left)));
  groupNoExplore_->At<Button>("picBg/btnSelect").SetInteractable(trips_left > 0);
  RefreshReroll();
  RefreshVideoButton();
}

// Works on a copy of the rewards, so the pop-up does not depend on the expedition after it was
// collected. Managers are dropped because GrantedText has no words for them; if nothing is left,
// no pop-up opens.
void ExploreView::ShowReward(const ExploreData& collected) {
  Guides().CloseGuide(Guide::kCollectExpedition, true);
  completeData_ = collected.listRewardItem;
  std::erase_if(completeData_,
                [](const auto& each) { return each.rewardType == RewardType::Admin; });
  rewardIndex_ = 0;
  if (!completeData_.empty()) ShowWindowBox(true);
}

void ExploreView::DoReward() {
  ExploreData* const running = Playerinfo::Instance().NowExploreData();
  // The expedition may be gone by the time the reward arrives, and then there is nothing to
  // shorten.
  if (!running) return;
  running->SetTime(
      SaturatingSubtract(running->Time(), GameConfigs::Instance().NowExploreDataVideoTime));
  // Redraws the card at once, so that the new time and the state of the collect button do not wait
  // for the next tick.
  groupNowExplore_->RefreshItem(*running);
}

void ExploreView::InitView() {
  flight_ = &Owner().At<ExploreFlight>();
  groupView_ = &Child("GroupView");
  groupNowExplore_ = &groupView_->At<ExploreSelectItem>("GroupBottom/GroupNowExplore");
  btnVideo_ = &groupNowExplore_->Owner().At<Button>("btnVideo");
  groupNoExplore_ = &groupView_->At("GroupBottom/GroupNoExplore");
  groupList_ = &groupView_->At("GroupList");
  content_ = &groupList_->At("Scroll View/Viewport/Content");
  btnRerollExpeditions_ = &content_->At<Button>("btnRerollExpeditions");
  groupPrompt_ = &groupView_->At("GroupPrompt");
  groupLock_ = &groupView_->At("GroupLock");
  windowBox_ = &groupView_->At("WindownBoxView");
}

void ExploreView::RegisterEvent() {
  Listen(groupView_->At<Button>("btnClose").Clicked(), &ViewBase::OnBtnCloseClick);
  OnClick("GroupTop/btnRole", [this] { groupView_->At("GroupRole").SetActive(true); });
  OnClick("GroupRole/picMask", [this] { groupView_->At("GroupRole").SetActive(false); });
  OnClick("GroupBottom/GroupNowExplore/btnVideo", [this] {
    SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::Explore, *btnVideo_);
  });
  OnClick("GroupBottom/GroupNoExplore/picBg/btnSelect", [this] { OpenList(); });
  OnClick("GroupList/btnClose", [this] { groupList_->SetActive(false); });
  OnClick("GroupList/Scroll View/Viewport/Content/btnRerollExpeditions",
          [this] { groupPrompt_->SetActive(true); });
  OnClick("GroupPrompt/GroupInfo/btnYes", [this] { Reroll(); });
  for (const char* refusal : {"GroupPrompt/GroupInfo/btnCancel", "GroupPrompt/picMask"}) {
    OnClick(refusal, [this] { groupPrompt_->SetActive(false); });
  }
  // A tap ends the current reward early and brings up the next one, if there is one.
  OnClick("WindownBoxView/picMask", [this] { ShowWindowBox(false); });
  OnClick("GroupLock/btnUnlock", [this] { Unlock(); });

  Listen(EventNameList::OnStartExplore, &ExploreView::OnStartExplore);
  Listen(EventNameList::OnEndExplore, &ExploreView::OnEndExplore);
  Listen(EventNameList::OnSaveData_Bool, &ExploreView::OnSaveData_Bool);
}

// Paths start at GroupView. The wrapper plays the button sound before each action, so the actions
// themselves do not play it.
void ExploreView::OnClick(std::string_view path, std::function<void()> action) {
  Listen(groupView_->At<Button>(path).Clicked(), [action = std::move(action)] {
    PlaySoundManager::PlayButtonSound();
    action();
  });
}

void ExploreView::OnRefreshItem() {
  // Each row works out its index from the address of its element, so the list returned here has to
  // be the player's own and not a copy.
  ShowRows(listItem_, *content_, Playerinfo::Instance().OnObtainSelectExploreList(),
           &ExploreSelectItem::RefreshItem);
  // The reroll button shares its parent with the rows and is moved behind them again.
  btnRerollExpeditions_->Owner().MoveToLast();
}

void ExploreView::RefreshLock() {
  // Two separate conditions: the cover stays until the player has pressed unlock, and that button
  // works only once the expedition layer has been opened.
  groupLock_->SetActive(!prefs::GetBool(prefs::OnRerollExpeditionsUnlock));
  groupLock_->At<Button>("btnUnlock").SetInteractable(HasOpenedLayer(layer_flag::kExpeditions));
}

void ExploreView::RefreshReroll() {
  const int wait = Playerinfo::Instance().RerollExpeditionsCDTime();
  btnRerollExpeditions_->SetInteractable(wait <= 0);
  btnRerollExpeditions_->Owner().At<Label>("Text").SetText(
      wait > 0 ? GameTools::TimeToString(wait)
               : LanguageManager::ToString(text::kExpeditionReroll));
}

void ExploreView::RefreshVideoButton() {
  const ExploreData* const running = Playerinfo::Instance().NowExploreData();
  btnVideo_->SetInteractable(running && running->Time() > 0);
}

// With false, closes the current reward and shows the next, staying closed when none is left. With
// two rewards, the first call leaves rewardIndex_ at 1, the next shows the second and leaves 2,
// and the one after that only hides the box. With true the index is not checked, so completeData_
// must not be empty; ShowReward sees to that.
void ExploreView::ShowWindowBox(bool show) {
  // After a tap, the timer of the reward just closed would otherwise still run and cut the next
  // one short.
  yieldCloseWindow_.Stop();
  windowBox_->SetActive(false);
  if (!show && rewardIndex_ >= completeData_.size()) return;

  const ExploreData::RewardData& reward = completeData_[rewardIndex_++];
  windowBox_->At<Image>("GroupInfo/picIcon").SetSprite(GrantedPicture(reward));
  windowBox_->At<Label>("GroupInfo/picDes/lblDes").SetText(GrantedText(reward));
  windowBox_->SetActive(true);
  if (reward.rewardType == RewardType::Gold) PlayCoins();
  if (reward.rewardType == RewardType::Diamond) PlayDiamonds();
  yieldCloseWindow_ = StartRoutine(YieldCloseWindow());
}

Routine ExploreView::YieldCloseWindow() {
  co_await Seconds(kRewardShownSeconds);
  // This call stops the routine it is made from and may start a new one, so it has to stay the
  // last step.
  ShowWindowBox(false);
}

void ExploreView::OpenList() {
  OnRefreshItem();
  groupList_->SetActive(true);
  Guides().StartGuide(Guide::kStartExpedition, false);
}

void ExploreView::Reroll() {
  groupPrompt_->SetActive(false);
  Playerinfo& player = Playerinfo::Instance();
  // The waiting time is set before RefreshReroll reads it, which blocks the button at once.
  player.SetRerollExpeditionsCDTime(GameConfigs::NormalRerollExpeditionsCDTime);
  RefreshReroll();
  // The old offers are cleared before OnRefreshItem obtains the list again. In between, the rows
  // find no data through their index and ignore ticks and clicks.
  player.ListSelectExploreItem.clear();
  SDKManager::LogEvent(VOQPoint::ExploreRefresh);
  SDKManager::LogAdjust(AJPoint::ExploreRefresh);
  OnRefreshItem();
}

void ExploreView::Unlock() {
  // Saved first, because RefreshLock reads this value to decide whether the cover goes.
  prefs::SetData(prefs::OnRerollExpeditionsUnlock, true);
  RefreshLock();
  Guides().StartGuide(Guide::kStartExpedition, false);
}

// The rows of the list need no tick: it is never shown while an expedition runs.
void ExploreView::OnGameTimer() {
  // The card gets its tick even while hidden, and does nothing if its index is past the end of the
  // list.
  groupNowExplore_->OnGameTimer();
  RefreshReroll();
}

void ExploreView::OnStartExplore() {
  Guides().CloseGuide(Guide::kStartExpedition, true);
  groupList_->SetActive(false);
  RefreshView();
}

void ExploreView::OnEndExplore() {
  // RefreshView is not called here, since its call to Show would replace the arrival animation
  // straight away.
  flight_->Land();
  RefreshVideoButton();
}

void ExploreView::OnSaveData_Bool(const std::string& key) {
  // Saving any other key is ignored. This one can make the unlock button usable without the screen
  // being opened again.
  if (key == GuideGameState::GetOpenMinerLayerKey(layer_flag::kExpeditions)) RefreshLock();
}

}  // namespace deepworks

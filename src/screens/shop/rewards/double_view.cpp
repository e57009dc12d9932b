/*
 * Shows how much boosted income time is left and what one more video would add, and counts videos
 * towards a diamond bonus. Refresh redraws everything at opening, on each GameTimer event and
 * after a reward's pop-up. A tap only starts the video; DoReward then counts it, shows the pop-up
 * and adds the time. The count and the paid flag live in the saved preferences, not in the view,
 * so the free functions here can pay even when the view is gone.
 */
#include "screens/shop/rewards/double_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "generated/text_ids.h"
#include "screens/common/rewards.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr int kVideosForDiamonds = 6;

int ReadVideoCount(std::string_view key) {
  return prefs::GetInt(key, 0, 0, std::numeric_limits<int>::max());
}

int VideoCount() { return ReadVideoCount(prefs::DoubleRewardVideoCountToDay); }

bool AreDiamondsPaid() { return prefs::GetBool(prefs::DoubleRewardVideoDiamonToDay); }

// Older saved games kept the count under a key of the day.
void CarryOverDayCount() {
  // Only today's dated key is looked for. Without one, the count under the plain key is left as it
  // is.
  const std::string key = prefs::DoubleRewardVideoCountToDay + prefs::ToDay();
  if (!prefs::HasKey(key)) return;
  prefs::SetData(prefs::DoubleRewardVideoCountToDay, ReadVideoCount(key));
  // Deleted after the copy. If it stayed, the next opening would write the old count over a newer
  // one.
  Engine::Current().Prefs().Delete(key);
}

// It asks the saved flag afresh, so that two pop-ups in a row cannot both pay.
void PayDiamondsIfDue() {
  // The sixth video is the first to pass: a count of 5 returns here, 6 pays and sets the flag, and
  // later calls stop at the flag.
  if (AreDiamondsPaid() || VideoCount() < kVideosForDiamonds) return;
  const GameConfigs& configs = GameConfigs::Instance();
  Playerinfo& player = Playerinfo::Instance();
  player.AddDiamond(configs.DoubleRewardVideoDiamond);
  PlayDiamonds();
  prefs::SetData(prefs::DoubleRewardVideoDiamonToDay, true);
  player.SetDoubleRewardVideoDiamondRefreshTime(configs.DoubleRewardVideoDiamondRefreshTime);
}

std::string OfferText(const Playerinfo& player) {
  std::string words = LanguageManager::ToString(text::kDoubleIncomeOffer);
  words = ReplaceAll(words, "XXX", GameTools::NumberToString(player.IncomeMultiple()));
  words =
      ReplaceAll(words, "YYY", LanguageManager::ToString(GameTools::GetNowMainland()->Data.Name));
  return ReplaceAll(words, "ZZZ", GameTools::TimeToString(player.AddDoubleIncomeTimeValue()));
}

}  // namespace

void DoubleView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  // Runs before Refresh, which draws the progress bar from the count carried over.
  CarryOverDayCount();
  Refresh();
  ListenWhileOpen(EventNameList::GameTimer, &DoubleView::Refresh);
}

void DoubleView::DoReward() {
  // Videos watched while the bonus is marked as paid still give time, but do not add to the count.
  if (!AreDiamondsPaid()) {
    prefs::SetData(prefs::DoubleRewardVideoCountToDay, SaturatingAdd(VideoCount(), 1));
  }
  const std::string site = LanguageManager::ToString(GameTools::GetNowMine()->Data.Name);
  ShowReward(PictureReward(picture::kBoost, LanguageManager::ToString(text::kDoubleIncomeStarted),
                           LanguageManager::Fill(text::kDoubleIncomeSite, site)),
             [view = Handle<DoubleView>(this)] {
               // This needs no view, so the diamonds are paid even if the view has gone by the
               // time the pop-up closes. Only the redraw depends on the handle.
               PayDiamondsIfDue();
               if (view) view->Refresh();
             });
  Playerinfo::Instance().AddDoubleIncomeTime(GameTools::NowMainlandId());
}

void DoubleView::InitView() {
  const Node& info = Child("GroupBackGround/GroupInfo");
  lblText_ = &info.At<Label>("lblText");
  sldTime_ = &info.At<Slider>("sldTime");
  sldAddTime_ = &info.At<Slider>("sldAddTime");
  lblTime_ = &info.At<Label>("lblTime");
  lblPrompt_ = &info.At("lblPrompt");
  lblAddTime_ = &info.At<Label>("lblAddTime");
  lblAddPrompt_ = &info.At("lblAddPrompt");
  btnVideo_ = Child<Button>("GroupBackGround/btnVideo");
  btnClose_ = Child<Button>("picMask");

  const Node& track = Child("GroupBackGround/GroupReward");
  picSliderValue_ = &track.At<Image>("GroupSlider/picSliderValue");
  picIsCollect_ = &track.At("Reward/picDiamondBg/picIsCollect");
  lblDiamondValue_ = &track.At<Label>("Reward/picDiamondBg/lblDiamondValue");
  lblDiamonPrompt_ = &track.At("Reward/lblPrompt");
  lblDiamondRefreshTime_ = &track.At<Label>("Reward/lblTime");
}

void DoubleView::RegisterEvent() {
  Listen(btnClose_->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(btnVideo_->Clicked(), &DoubleView::OnBtnVideoClick);
}

void DoubleView::Refresh() {
  RefreshTrack();
  const Playerinfo& player = Playerinfo::Instance();
  const int left = player.DoubleIncomeTime();
  // A double, so that the divisions below keep their fractions.
  const double cap = player.MaxDoubleIncomeTime();
  // What one more video would lead to, held at the maximum. With 3600 seconds left, 7200 per video
  // and a maximum of 14400, this is 10800 and the sliders stand at 0.25 and 0.75; with 10800 left
  // it is held at 14400, a full slider.
  const int reached = std::min(SaturatingAdd(left, player.AddDoubleIncomeTimeValue()),
                               player.MaxDoubleIncomeTime());
  sldTime_->SetValue(left / cap);
  sldAddTime_->SetValue(reached / cap);
  lblPrompt_->SetActive(left > 0);
  lblTime_->Owner().SetActive(left > 0);
  lblTime_->SetText(GameTools::TimeToString(left));
  lblAddPrompt_->SetActive(left <= 0);
  lblAddTime_->Owner().SetActive(left <= 0);
  lblAddTime_->SetText(GameTools::TimeToString(reached));
  lblText_->SetText(OfferText(player));
}

void DoubleView::RefreshTrack() {
  const bool paid = AreDiamondsPaid();
  const int wait = Playerinfo::Instance().DoubleRewardVideoDiamondRefreshTime();
  // The cast avoids integer division, which would hold the bar at 0 until the sixth video; 3
  // videos fill it to 0.5.
  picSliderValue_->SetFillAmount(static_cast<float>(VideoCount()) / kVideosForDiamonds);
  picIsCollect_->SetActive(paid);
  lblDiamondValue_->SetText(fmt::to_string(GameConfigs::Instance().DoubleRewardVideoDiamond));
  lblDiamonPrompt_->SetActive(!paid);
  lblDiamondRefreshTime_->Owner().SetActive(paid);
  lblDiamondRefreshTime_->SetText(
      ReplaceAll(LanguageManager::ToString(text::kDoubleIncomeBonusWait), "XXX",
                 GameTools::TimeToString(wait)));
}

void DoubleView::OnBtnVideoClick() {
  PlaySoundManager::PlayButtonSound();
  SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::DoubleUp, *btnVideo_);
  Guides().CloseGuide(Guide::kDoubleIncome, true);
  RidorSdkUtil::LogOnce("New_23");
}

}  // namespace deepworks

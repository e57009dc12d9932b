/*
 * Learns the day from a web service, or from GameTools::GetTime() if no time can be read, and
 * makes that day's offers. The two checks start AskForDay as a routine and pass it a callback, so
 * whatever they show comes with the answer and not with the call. AskForDay stores the time before
 * it runs the callback, because OfferCalendar hands that time on to the calendar's view. Counted
 * days live in the player's list, with one saved key for each day's text.
 */
#include "screens/main/home/day_checks.h"

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/player_info.h"
#include "engine/device/clock.h"
#include "engine/scene/waits.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/settings.h"
#include "framework/views/view_manager.h"
#include "screens/main/home/layer_flags.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/web_time.h"
#include "screens/shop/daily/daily_diamond_view.h"
#include "screens/shop/daily/daily_reward_view.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

// The offset at the epoch and the one in force now are read separately, as a zone's rules or
// summer time can make them differ.
ZoneOffsets DeviceZone() {
  const Clock& clock = Engine::Current().Device().clock;
  return {.at_epoch = clock.UtcOffsetAt(WallTime()), .now = clock.UtcOffset()};
}

// True when the day is new.
bool CountLogin(const std::string& day) {
  const std::string key = prefs::LoginDay + day;
  if (prefs::HasKey(key)) return false;
  // The new number is the list's size plus one, so 1, 2, 3 is followed by 4 even if the player
  // stayed away for a week in between. The saved key makes a second call for the same day leave
  // the list alone.
  std::vector<int>& days = Playerinfo::Instance().ListDailyRewardDay;
  days.push_back(static_cast<int>(days.size()) + 1);
  prefs::SetData(key, 1);
  return true;
}

// With no days counted, or with a latest day that has no row in the table, there is nothing to
// claim and the answer is false.
bool IsLatestDayUnclaimed() {
  const std::vector<int>& days = Playerinfo::Instance().ListDailyRewardDay;
  if (days.empty()) return false;
  const auto* const row = GetDataModule<DailyRewardDataModule>()->GetDataByDay(days.back());
  return row && !row->IsReward();
}

}  // namespace

void DayChecks::Start() {
  if (HasOpenedLayer(layer_flag::kDailyRewards)) GetServerTime(false);
  if (DailyDiamondView::IsGiftRunning()) GetServerTimeByDiamond();
}

void DayChecks::GetServerTime(bool isBtn) {
  StartRoutine(AskForDay([this, isBtn](const std::string& day) {
    OfferCalendar(day, isBtn);
    if (!DailyDiamondView::IsBonusTaken()) {
      ViewManager::Instance().OpenView<DailyDiamondView>(day,
                                                         DailyDiamondView::DiamondType::DailyBonus);
    }
  }));
}

void DayChecks::GetServerTimeByDiamond() {
  StartRoutine(AskForDay([this](const std::string& day) {
    // The day is stored before the button can appear, since a click on it reads NowDay().
    nowDay_ = day;
    if (!DailyDiamondView::IsGiftTaken(day)) {
      Child<MainButtons>("")->ShowSideButton("btnDiamondGift", true);
    }
  }));
}

// The one reference is a parameter of the callback's type, which the routine takes by value.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine DayChecks::AskForDay(std::function<void(const std::string&)> decide) {
  HttpReply reply;
  if (const std::string host = Settings::Instance().time_service_host; !host.empty()) {
    reply = co_await Fetch(fmt::format("http://{}{}", host, kWebTimeRequest));
  }
  // Only a failed reply that carries a body ends the routine here, without calling `decide`. An
  // empty body goes on and gets the fallback time below.
  if (!reply.Succeeded() && !reply.body.empty()) {
    localServerTime_ = GameTools::GetTime();
    co_return;
  }
  co_await Frames(1);
  localServerTime_ = ReadWebTime(reply.body, DeviceZone()).value_or(GameTools::GetTime());
  decide(GameTools::DateText(localServerTime_));
}

void DayChecks::OfferCalendar(const std::string& day, bool isBtn) const {
  // Counting has to come first: it may append the very day that IsLatestDayUnclaimed then looks
  // up.
  const bool is_new = CountLogin(day);
  const bool waiting = IsLatestDayUnclaimed() && HasOpenedLayer(layer_flag::kDailyRewards);
  Child<MainButtons>("")->ShowSideButton("btnDailyReward", waiting);
  if (waiting && (isBtn || is_new)) {
    ViewManager::Instance().OpenView<DailyRewardView>(localServerTime_);
  }
}

}  // namespace deepworks

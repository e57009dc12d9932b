/*
 * Loads and stores what the player may still do or collect on a day. The two allowances are kept
 * under keys that contain the date, so a new date finds no earlier count and starts from the
 * configured one. The video bonus instead waits out a countdown, whose end clears the flag and the
 * video count together. The login calendar is a list of day numbers, read and written as one text.
 */
#include "economy/daily_rewards.h"

#include <fmt/core.h>

#include <limits>

#include "economy/game_configs.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saved_text.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

// Unlike ToDay, this date moves on at midnight.
auto OfTheDate(const char* prefix) {
  // The key is built when the function is called, not when it is made, so it follows the date
  // while the game runs.
  return [prefix] { return prefix + GameTools::DateText(GameTools::GetTime()); };
}

bool IsVideoBonusTaken() { return prefs::GetBool(prefs::DoubleRewardVideoDiamonToDay); }

}  // namespace

DailyRewards::DailyRewards()
    : exploreCountByDay_(OfTheDate(prefs::ExploreCountByDay)),
      videoAdminCount_(OfTheDate(prefs::VideoAdminCount)),
      videoBonusTime_(prefs::DoubleRewardVideoDiamondRefreshTime) {}

void DailyRewards::LoadDailyRewards(int time_away) {
  const GameConfigs& configs = GameConfigs::Instance();
  GetDailyRewardDay();
  // Counts of what is left today: none is below 0, and there are never more hires than a day's.
  exploreCountByDay_.Load(configs.ExploreCount, 0, std::numeric_limits<int>::max());
  videoAdminCount_.Load(GameConfigs::VideoAdminCount, 0, GameConfigs::VideoAdminCount);
  videoBonusTime_.Load(configs.DoubleRewardVideoDiamondRefreshTime);
  // The time away counts only against a bonus that was taken; otherwise the loaded wait stays
  // whole.
  if (videoBonusTime_.Get() > 0 && IsVideoBonusTaken()) {
    SetDoubleRewardVideoDiamondRefreshTime(videoBonusTime_.Get() - time_away);
  }
}

void DailyRewards::SetDoubleRewardVideoDiamondRefreshTime(int seconds) {
  videoBonusTime_.Set(seconds);
  // The wait is already stored here. With 600 seconds left and 900 away, the setter gets -300,
  // passes this check if the bonus was taken, and lets the videos count from 0 again.
  if (seconds > 0 || !IsVideoBonusTaken()) return;
  prefs::SetData(prefs::DoubleRewardVideoDiamonToDay, false);
  prefs::SetData(prefs::DoubleRewardVideoCountToDay, 0);
}

void DailyRewards::GetDailyRewardDay() {
  ListDailyRewardDay.clear();
  const std::string text = prefs::GetString(prefs::ListDailyRewardDay);
  for (const std::string_view record : SavedRecords(text, ';')) {
    const SavedFields day(prefs::ListDailyRewardDay, record, ';');
    // An unreadable day takes its place in the list as its number, so a text of "1;x;3;" gives 1,
    // 2, 3. A readable day is kept even if it breaks the sequence.
    const int next = static_cast<int>(ListDailyRewardDay.size()) + 1;
    ListDailyRewardDay.push_back(day.Int(0, 1, std::numeric_limits<int>::max()).value_or(next));
  }
}

void DailyRewards::SaveDailyRewardDay() const {
  std::string text;
  for (const int day : ListDailyRewardDay) text += fmt::format("{};", day);
  prefs::SetData(prefs::ListDailyRewardDay, std::move(text));
}

}  // namespace deepworks

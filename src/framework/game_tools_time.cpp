// The wall clock, and the spans measured on it.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/device/clock.h"
#include "engine/engine.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"

namespace deepworks::GameTools {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The 719,162 days from the start of the year 1 to that of 1970, in ticks of 100 ns.
constexpr Ticks kUnixEpoch(621'355'968'000'000'000);

// A stamp before the start of its calendar counts as that start, so no difference overflows.
std::int64_t StoredStamp(std::string_view key) {
  return std::max<std::int64_t>(PlayerPrefsTools::GetLong(key), 0);
}

int SecondsSince(std::string_view key) {
  const std::int64_t stamp = StoredStamp(key);
  // A stamp of 0 stands for never, and must not be measured as a time in 1970. When the clock was
  // set back, say from 1000 to 940, the difference of -60 becomes 0.
  return stamp == 0 ? 0 : std::max(Saturate(GetTime() - stamp), 0);
}

}  // namespace

std::int64_t GetTime(bool in_seconds, bool local) {
  const Clock& clock = Engine::Current().Device().clock;
  auto time = clock.Now().time_since_epoch();
  // The offset is added before the cast, so both units and both kinds of time are cut in the same
  // way.
  if (local) time += clock.UtcOffset();
  return in_seconds ? chrono::duration_cast<chrono::seconds>(time).count()
                    : chrono::duration_cast<chrono::milliseconds>(time).count();
}

std::int64_t GetTicks() {
  // The sum takes the finer unit of its two operands. It counts ticks as long as the clock's own
  // unit is a whole multiple of 100 ns.
  return (kUnixEpoch + Engine::Current().Device().clock.Now().time_since_epoch()).count();
}

std::string DateText(std::int64_t unix_seconds) {
  // Rounding down, not towards zero, keeps times before 1970 on their own date: -1 gives
  // "1969-12-31".
  const chrono::year_month_day date(
      chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(unix_seconds))));
  return fmt::format("{}-{}-{}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

int GetOffLineTime() { return SecondsSince(PlayerPrefsTools::Application_Quit_Time); }

int GetOffLineTime(int mine_id, int mainland_id) {
  if (mainland_id == 0) return GetOffLineTime();
  return SecondsSince(PlayerPrefsTools::GetMineOffLine(mine_id, mainland_id));
}

int GetFirstLoginTime(bool in_days) {
  const std::int64_t first = StoredStamp(PlayerPrefsTools::FirstLoaginTime);
  if (first == 0) return 0;
  // The first start is stored in ticks, unlike the quit stamps in seconds, so it is compared with
  // GetTicks. Dividing one duration by another gives a plain whole number: 47 hours are 1 day.
  const Ticks span(GetTicks() - first);
  return Saturate(in_days ? span / chrono::days(1) : span / chrono::hours(1));
}

}  // namespace deepworks::GameTools

/*
 * Reads real time in whole microseconds and asks the C library for the local offset from UTC at a
 * given moment.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace platform {

engine::WallTime SystemClock::RealNow() {
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(engine::WallTime time) const {
  const std::time_t moment = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // localtime_r is not bound to load the time zone itself.
  tzset();
  return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace platform

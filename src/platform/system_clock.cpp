#include "platform/system_clock.h"

#include <ctime>

namespace platform {

engine::WallTime SystemClock::RealNow() {
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(Now());
  std::tm local{};
  tzset();
  return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

}  // namespace platform

// What the time service is asked, and how its reply becomes the time that decides the day.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace deepworks {

inline constexpr std::string_view kWebTimeRequest = "/cgi-bin/gts/time5a.pr?a=2";

// What the device's time is ahead of UTC: on 1 January 1970, and now.
struct ZoneOffsets {
  std::chrono::seconds at_epoch{};
  std::chrono::seconds now{};
};

// The reply's Unix milliseconds, which follow its first "=", plus both offsets and less eight
// hours, in whole seconds. Nothing when it holds no number, or none within the years 1 to 9999.
std::optional<std::int64_t> ReadWebTime(std::string_view reply, ZoneOffsets zone);

}  // namespace deepworks

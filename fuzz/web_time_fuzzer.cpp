// The time service's reply, read under a time zone that the first four bytes choose. A time is
// given only within the years 1 to 9999, and names a day.
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "framework/game_tools.h"
#include "screens/main/home/web_time.h"
#include "support/fuzz_game.h"

namespace {

using namespace std::chrono;

constexpr sys_days kFirstDate = year(1) / January / 1;
constexpr sys_days kEndOfDates = year(10000) / January / 1;

// A device's offset from UTC lies within a day either way.
seconds Offset(std::uint8_t high, std::uint8_t low) {
  return seconds((high << 8 | low) % (2 * 86'400 / 60) * 60 - 86'400);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const deepworks::ZoneOffsets zone{Offset(data[0], data[1]), Offset(data[2], data[3])};
  const std::string_view reply = deepworks::fuzz::Text(data + 4, size - 4);
  if (const auto time = deepworks::ReadWebTime(reply, zone)) {
    const sys_seconds moment{seconds(*time)};
    if (moment < kFirstDate || moment >= kEndOfDates) {
      deepworks::fuzz::Fail("a time outside the years 1 to 9999", reply);
    }
    // The day that the game goes by.
    deepworks::GameTools::DateText(*time);
  }
  return 0;
}

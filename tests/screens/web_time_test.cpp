/*
 * Checks how a reply becomes Unix seconds: the milliseconds after the first equals sign are
 * floored, shifted by two offsets and reduced by eight hours.
 */
#include "screens/main/home/web_time.h"

#include <gtest/gtest.h>

namespace deepworks {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kHour = 3600;

TEST(WebTimeTest, TheReplysTimeIsShiftedByBothOffsetsLessEightHours) {
  constexpr std::int64_t kTime = 1'800'000'000;
  EXPECT_EQ(ReadWebTime("t0=1800000000999", {}), kTime - 8 * kHour);
  EXPECT_EQ(ReadWebTime("t0=1800000000000", {8h, 8h}), kTime + 8 * kHour);
  EXPECT_EQ(ReadWebTime("= 1800000000000\r\n=7", {1h, 2h}), kTime - 5 * kHour);
  // Minus one millisecond floors to second -1, not to 0.
  EXPECT_EQ(ReadWebTime("t0=-1", {}), -1 - 8 * kHour);
}

TEST(WebTimeTest, AReplyWithoutADateIsUnreadable) {
  for (const char* const reply :
       {"", "1800000000000", "t0=", "t0=soon", "t0=18.5", "a=b=1800000000000", "t0=253402329600000",
        "t0=-62135568000001", "t0=9223372036854775807", "t0=-9223372036854775807",
        "t0=-9223372036854775808", "t0=9223372036854775808"}) {
    EXPECT_EQ(ReadWebTime(reply, {}), std::nullopt) << reply;
  }
  // Less the eight hours, this is the last second of the year 9999.
  EXPECT_NE(ReadWebTime("t0=253402329599999", {}), std::nullopt);
}

}  // namespace
}  // namespace deepworks

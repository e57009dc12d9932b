#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "bot/screen.h"
#include "framework/game_tools.h"

namespace {

// The bot reads prices as the game writes them, so every unit must come back as the same amount.
TEST(Amounts, ReadBackWhatTheGameWrites) {
  for (const double value : {0.0, 7.0, 999.0, 1234.0, 45.6e6, 3.5e12, 2.88e18, 7.8e39, 1.2e42}) {
    const std::string text = deepworks::GameTools::GoldToString(value);
    const std::optional<double> read = bot::ParseAmount(text);
    ASSERT_TRUE(read) << text;
    EXPECT_NEAR(*read / std::max(value, 1.0), value / std::max(value, 1.0), 0.01) << text;
  }
}

TEST(Amounts, RefuseWhatIsNoAmount) {
  for (const char* text : {"", "Max", "x10", "12/s", "1.5Q", "3aaa", "Level up x1"}) {
    EXPECT_FALSE(bot::ParseAmount(text)) << text;
  }
}

// Expeditions are chosen by the countdown that each offer shows, in the game's English units.
TEST(Durations, ReadTheCountdowns) {
  const std::pair<const char*, double> cases[] = {
      {"45s", 45},       {"15m 0s", 900},   {"1h 0m", 3600}, {"3h 25m", 3 * 3600 + 25 * 60},
      {"2d 1h", 176400}, {"", 0},           {"Finished", 0}, {"Set off", 0},
      {"h", 0},          {"10m 5s left", 0}};
  for (const auto& [text, seconds] : cases) EXPECT_EQ(bot::ParseDuration(text), seconds) << text;
}

// Research nodes are weighed by the percentage that their text shows.
TEST(Numbers, FirstInText) {
  EXPECT_EQ(bot::FirstNumber("Obstacles take 2.5% less time to clear"), 2.5);
  EXPECT_EQ(bot::FirstNumber("Per level: 20%"), 20);
  EXPECT_EQ(bot::FirstNumber("Income at every site +0.5%"), 0.5);
  EXPECT_FALSE(bot::FirstNumber("Complete!"));
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace

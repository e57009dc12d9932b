// The random player's checks, its way back to the main screen, and its replay.
#include "endurance/endurance.h"

#include <fmt/format.h>

#include <functional>
#include <sstream>

#include "scenarios/scenario.h"
#include "screens/main/settings/language_view.h"
#include "screens/main/settings/setting_view.h"
#include "screens/shop/storefront/shop_view.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EnduranceTest : public Scenario {};

TEST_F(EnduranceTest, TheRecordCheckFindsANegativeCurrency) {
  Start(MiddleGame());
  EXPECT_THAT(endurance::CheckRecord(), IsEmpty());

  struct Case {
    std::function<void()> spoil;
    std::string found;
  };
  const int chest = Player().DicBoxItem.begin()->first;
  const int continent = 1;
  const double gold = Player().GetGoldByMainID(continent);
  const int diamonds = Player().Diamond();
  const int chests = *Player().DicBoxItem.Find(chest);
  const Case cases[] = {
      {[&] { Player().SetGoldByMainID(continent, -5); }, "the gold of continent 1 is -5"},
      {[&] { Player().SetDiamond(-1); }, "the diamonds is -1"},
      {[&] { *Player().DicBoxItem.Find(chest) = -2; },
       fmt::format("the count of chest {} is -2", chest)},
  };
  for (const Case& each : cases) {
    each.spoil();
    EXPECT_THAT(endurance::CheckRecord(), ElementsAre(each.found));
    Player().SetGoldByMainID(continent, gold);
    Player().SetDiamond(diamonds);
    *Player().DicBoxItem.Find(chest) = chests;
  }
}

TEST_F(EnduranceTest, CloseButtonsLeadBackToTheMainScreenUnlessSomethingBlocksThem) {
  Start(LateGame());
  EXPECT_TRUE(endurance::IsOnMainScreen());
  Open<ShopView>();
  Open<SettingView>();
  Open<LanguageView>();
  EXPECT_FALSE(endurance::IsOnMainScreen());
  EXPECT_EQ(endurance::EscapeToMain(Game()), std::nullopt);
  EXPECT_TRUE(endurance::IsOnMainScreen());

  Open<SettingView>();
  ViewManager::Instance().ShowLoading(true);
  EXPECT_THAT(endurance::EscapeToMain(Game()).value_or(""),
              HasSubstr("no close button after 3 s on MainView, SettingView"));
  ViewManager::Instance().ShowLoading(false);
  EXPECT_EQ(endurance::EscapeToMain(Game()), std::nullopt);
}

// A seed gives the same actions, so that a run's trace is what a replay shows.
TEST(Endurance, ARunIsTheSameForTheSameSeed) {
  const auto trace = [](std::uint64_t seed) {
    const TempFolder folder;
    std::ostringstream actions;
    endurance::Options options{.game = "late", .actions = 150, .seed = seed, .trace = &actions};
    options.driver.devices.data_folder = folder.Path();
    options.driver.game.settings.purchases = true;
    const endurance::Outcome outcome = endurance::Run(options);
    EXPECT_EQ(outcome.actions, 150);
    EXPECT_THAT(outcome.findings, IsEmpty());
    return actions.str();
  };
  const std::string first = trace(5);
  EXPECT_THAT(first, HasSubstr("\n149 "));
  EXPECT_EQ(trace(5), first);
  EXPECT_NE(trace(6), first);
}

}  // namespace
}  // namespace deepworks::test

/*
 * Pins down the free helpers that the game's screens and rules lean on: number and countdown
 * texts, time measured from stored stamps, random draws, and lookups of sites and their actors.
 * The formatting tests are tables of input and exact text, with the values placed at the points
 * where rounding or the unit changes. The others run on a stage whose clock and random source are
 * set by the test, so elapsed times and draws come out exact.
 */
#include "framework/game_tools.h"

#include <limits>

#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/language/language_manager.h"
#include "support/sites.h"

namespace deepworks {
namespace {

using namespace GameTools;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Tools = test::Sites;

TEST(BigNumbers, ShowThreeDigitsAndAUnit) {
  // Below 1000 the value is rounded to a whole number, halves away from zero. From 1000 the unit
  // is chosen before rounding, so 9999 becomes 10.00K and 99,995 becomes 100.0K; with three digits
  // before the point the rest is cut off, so 123,999 is 123K. After T come letter pairs, each a
  // thousand times the last: aa is 1e15, az is 1e90, ba is 1e93. Past the end of cd the text stays
  // at 999cd, also for infinity. The negative -1234.5 gets no unit.
  const std::pair<double, std::string_view> cases[] = {
      {0, "0"},
      {-0.2, "0"},
      {2.5, "3"},
      {-1234.5, "-1235"},
      {999.4, "999"},
      {999.5, "1000"},
      {1000, "1.00K"},
      {1005, "1.01K"},
      {9999, "10.00K"},
      {12'345, "12.3K"},
      {99'995, "100.0K"},
      {123'999, "123K"},
      {1'234'567, "1.23M"},
      {999'999'999, "999M"},
      {2e9, "2.00B"},
      {2e12, "2.00T"},
      {1e15, "1.00aa"},
      {2e90, "2.00az"},
      {2e93, "2.00ba"},
      {2e171, "2.00ca"},
      {2e180, "2.00cd"},
      {2e183, "999cd"},
      {std::numeric_limits<double>::infinity(), "999cd"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(GoldToString(value), text) << value;
}

TEST(BigNumbers, MultiplesPastAThousandTakeTheUnitsAndNoneAnExponent) {
  // Three significant digits are kept. Here 999.5 rounds up into the next unit and gives 1.00Kx,
  // whereas GoldToString shows 1000 for the same value.
  const std::pair<double, std::string_view> cases[] = {
      {1, "1x"},       {2.5, "2.5x"},         {1.255, "1.25x"},           {999, "999x"},
      {999.4, "999x"}, {999.5, "1.00Kx"},     {999.99, "1.00Kx"},         {1000, "1.00Kx"},
      {4e7, "40.0Mx"}, {0.00001, "0.00001x"}, {0.000123456, "0.000123x"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(MultipleToString(value), text) << value;
}

TEST(BigNumbers, PlainNumbersKeepTheirDigitsWithoutAnExponent) {
  // The second value is a count of significant digits, but it does not eat into the whole part:
  // 12,345,678 keeps eight digits at a limit of seven. The limit also hides the noise of a widened
  // float, as 0.1F is about 0.10000000149 as a double.
  const std::tuple<double, int, std::string_view> cases[] = {
      {0, 7, "0"},
      {20.5, 7, "20.5"},
      {0.1F, 7, "0.1"},
      {-2.25, 7, "-2.25"},
      {1'234'567, 7, "1234567"},
      {1e7, 7, "10000000"},
      {12'345'678, 7, "12345678"},
      {0.00001, 7, "0.00001"},
      {9.99999999, 7, "10"},
      {2.0 / 3, 3, "0.667"},
  };
  for (const auto& [value, digits, text] : cases) {
    EXPECT_EQ(NumberToString(value, digits), text) << value;
  }
}

TEST_F(Tools, CountdownsShowTheirTwoLargestUnits) {
  // The separate hour, minute and second strings carry just what the text shows: 86,399 reads 23h
  // 59m, so its seconds are 0s. Days have no string of their own, so 90,061 (1d 1h 1m 1s) leaves
  // 1h 0m 0s. Zero and less give an empty text, and the endless value empties all three strings,
  // which leaves the two joining spaces.
  const std::tuple<int, std::string_view, std::string_view> cases[] = {
      {0, "", "0h 0m 0s"},
      {-1, "", "0h 0m -1s"},
      {59, "59s", "0h 0m 59s"},
      {60, "1m 0s", "0h 1m 0s"},
      {3599, "59m 59s", "0h 59m 59s"},
      {3600, "1h 0m", "1h 0m 0s"},
      {86'399, "23h 59m", "23h 59m 0s"},
      {86'400, "1d 0h", "0h 0m 0s"},
      {90'061, "1d 1h", "1h 0m 0s"},
      {kEndless, "Forever", "  "},
  };
  std::string hour;
  std::string minute;
  std::string second;
  for (const auto& [seconds, text, units] : cases) {
    EXPECT_EQ(TimeToString(hour, minute, second, seconds), text);
    EXPECT_EQ(hour + ' ' + minute + ' ' + second, units);
  }
  // A number keeps its unit on its line; the two units may part.
  LanguageManager::SetNowLanguage(LanguageType::French);
  EXPECT_EQ(TimeToString(3660), "1\u00A0h 1\u00A0min");
  LanguageManager::SetNowLanguage(LanguageType::Japanese);
  EXPECT_EQ(TimeToString(3660), "1時間1分");
  EXPECT_EQ(TimeToString(86'400 + 3600), "1日1時間");
}

TEST_F(Tools, NoLanguageSpacesACountdownTwiceOrAtItsEdges) {
  // The loop relies on Russian being the last language; one added after it would go unchecked.
  for (int language = 0; language <= static_cast<int>(LanguageType::Russian); ++language) {
    LanguageManager::SetNowLanguage(static_cast<LanguageType>(language));
    // One value for each shape of text: seconds, minutes with seconds, hours with minutes, days
    // with hours.
    for (const int seconds : {59, 3599, 86'399, 90'061}) {
      const std::string text = TimeToString(seconds);
      EXPECT_EQ(text.find("  "), std::string::npos) << language << ": " << text;
      EXPECT_NE(text.front(), ' ');
      EXPECT_NE(text.back(), ' ');
    }
  }
}

TEST_F(Tools, TimeAwayIsMeasuredFromTheStamps) {
  EXPECT_EQ(GetOffLineTime(), 0);
  PlayerPrefsTools::SetData("Application_Quit_Time_", GetTime() - 30);
  PlayerPrefsTools::SetData("MineOffLine2_7_", GetTime() - 500);
  EXPECT_EQ(GetOffLineTime(), 30);
  EXPECT_EQ(GetOffLineTime(7, 2), 500);
  // Site 7 has a stamp under 2 but none under 0, so the time since the application's quit stamp is
  // given instead.
  EXPECT_EQ(GetOffLineTime(7, 0), 30);

  devices.clock.Advance(-1h);
  EXPECT_EQ(GetOffLineTime(), 0) << "the clock was put back";
  // A hundred years are about 3.16 billion seconds, more than an int holds, so the result stops at
  // the maximum.
  devices.clock.Advance(std::chrono::years(100));
  EXPECT_EQ(GetOffLineTime(), std::numeric_limits<int>::max());
}

TEST_F(Tools, TheFirstStartIsKeptInTicks) {
  EXPECT_EQ(GetTime(false), 1'800'000'000'000);
  // A tick is 100 ns, so the 1.8e12 ms above make 1.8e16 ticks; the other 621,355,968,000,000,000
  // are the ticks from the year 1 to the Unix epoch.
  EXPECT_EQ(GetTicks(), 639'355'968'000'000'000);
  PlayerPrefsTools::SetData(PlayerPrefsTools::FirstLoaginTime, GetTicks());
  devices.clock.Advance(50h + 59min);
  // 50 h 59 min count as 50 whole hours or 2 whole days; the remainder is dropped.
  EXPECT_EQ(GetFirstLoginTime(false), 50);
  EXPECT_EQ(GetFirstLoginTime(true), 2);
}

TEST_F(Tools, AShuffleDrawsFromWhatIsLeft) {
  std::vector list = {10, 20, 30, 40};
  // Each draw is an index into what remains: 2 takes 30 from four, 2 takes 40 from 10, 20, 40,
  // then 0 takes 10 and 0 takes 20. The fifth number, 15, serves the float draw below, which
  // divides it by 10.
  devices.random.next_ints = {2, 2, 0, 0, 15};
  EXPECT_THAT(RandomList(list), ElementsAre(30, 40, 10, 20));
  EXPECT_THAT(list, IsEmpty());
  EXPECT_EQ(GetRandomForFloat(10, 20), 1.5f);
}

TEST_F(Tools, TheCurrentSiteIsRememberedUntilCleared) {
  EXPECT_EQ(NowMineId(), 1);
  Site(2).SetIsUnlock(true);
  Mines().OnChangeMine(&Site(2));
  // The first NowMineId call has fixed the answer, so changing the site does not show until
  // ClearData drops it.
  EXPECT_EQ(NowMineId(), 1);
  ClearData();
  EXPECT_EQ(GetNowActor(ActorType::ElevatorWorker), Site(2).elevatorWorker.get());

  Load({});
  EXPECT_EQ(GetNowMine(), &Site(1)) << "a rebuild leaves no stale site behind";
  DataModuleManger::Instance().ClearAll();
  EXPECT_EQ(GetNowActor(ActorType::MiningArea), nullptr);
}

TEST_F(Tools, LookupsGiveNullForWhatIsNotThere) {
  EXPECT_EQ(GetActorByMine<MiningArea>(ActorType::MiningArea, 12)->MainlandID(), 3);
  // Site 12 does have an elevator worker; the result is null because that actor is not of the
  // requested type.
  EXPECT_EQ(GetActorByMine<MiningArea>(ActorType::ElevatorWorker, 12), nullptr);
  EXPECT_EQ(GetActorByMine(ActorType::MiningArea, 16), nullptr);
  EXPECT_EQ(GetNowActor(static_cast<ActorType>(3)), nullptr);
  EXPECT_EQ(GetMainlandByID(4), nullptr);

  // Site 1 needs no unlocking here. Checking before each unlock shows that a partly open mainland
  // does not count.
  for (int id = 2; id <= 5; ++id) {
    EXPECT_FALSE(IsAllUnlockByMainland());
    Site(id).SetIsUnlock(true);
  }
  EXPECT_TRUE(IsAllUnlockByMainland());
  EXPECT_FALSE(IsAllUnlockByMainland(2));
}

TEST_F(Tools, SceneHelpersFollowTheCameraAndThePaths) {
  Camera& camera = Camera::Main();
  EXPECT_TRUE(IsGameObjectInCamera({540, -960}, camera));
  EXPECT_FALSE(IsGameObjectInCamera({0, 970}, camera));
  EXPECT_EQ(WorldToUIPos({270, -480}), Vec2(270, -480));

  const Image& image = Root().AddChild("Panel").AddChild("Icon").Add<Image>();
  EXPECT_EQ(FindComponent<Image>(Root(), "Panel/Icon"), &image);
  EXPECT_EQ(FindComponent<Button>(Root(), "Panel/Icon"), nullptr);
  EXPECT_EQ(FindComponent<Image>(Root(), "Panel/Other"), nullptr);

  // The digits are read as red, green, blue, alpha: 33 is 51 of 255, which is 0.2, and the last 00
  // is the alpha. Text that cannot be read gives white and one report.
  EXPECT_EQ(HexToColor("FF003300"), (Color{1, 0, 0.2f, 0}));
  EXPECT_EQ(HexToColor("red"), kWhite);
  EXPECT_THAT(TakeProblems(), SizeIs(1));
}

}  // namespace
}  // namespace deepworks

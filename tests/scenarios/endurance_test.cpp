// The random player's checks, its way back to the main screen, its replay, and the tuning documents
// that it serves.
#include "endurance/endurance.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "data/cells.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "endurance/tuning.h"
#include "engine/core/log.h"
#include "framework/event_dispatcher.h"
#include "framework/game_tools.h"
#include "platform/network/curl_http.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "scenarios/scenario.h"
#include "screens/main/settings/language_view.h"
#include "screens/main/settings/setting_view.h"
#include "screens/shop/storefront/shop_view.h"
#include "services/remote_settings/documents.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EnduranceTest : public Scenario {
 protected:
  // With no event raised, since the screens would look up the level's row, which there is none of.
  static void Silently(const std::function<void()>& change) {
    // Events are on again afterwards, whatever they were before, so one call inside another would
    // end the silence of the outer one too early.
    EventDispatcher::Instance().EnableEventTrigger = false;
    change();
    EventDispatcher::Instance().EnableEventTrigger = true;
  }
};

TEST_F(EnduranceTest, TheRecordCheckFindsANegativeCurrencyOrCountAndALevelOutOfItsTable) {
  Start(MiddleGame());
  // The middle game must have no finding of its own, or the checks for exactly one finding below
  // would mean nothing.
  EXPECT_THAT(endurance::CheckRecord(), IsEmpty());

  struct Case {
    std::function<void()> spoil;
    std::string found;
  };
  // All the healthy values are read before anything is spoiled, as they are both put back after
  // each case and used in the expected texts.
  const int chest = Player().DicBoxItem.begin()->first;
  const int continent = 1;
  const double gold = Player().GetGoldByMainID(continent);
  const int diamonds = Player().Diamond();
  const int chests = *Player().DicBoxItem.Find(chest);
  const int trips = Player().ExploreCountByDay();
  const int hires = Player().VideoAdminCount();
  MineDataItem& site = *GameTools::GetNowMine();
  const int storehouse = site.warehouseWorker->Level();
  // The list counts from 0 and the findings count layers from 1, so this is layer 2.
  Miner& layer = site.miningArea->ListMiner()[1];
  const int level = layer.Level();
  const int top = layer.DataTemp()->MaxLevel;
  const int offered = Player().OnObtainSelectExploreList().at(0).DataTemp()->Data.ID;
  // The middle game gets an expedition under way, so that there is a time left to spoil. The cases
  // keep this reference, so nothing may be added to the list while they run.
  ExploreData& trip = Player().ListSelectExploreItem.emplace_back(offered);
  const int length = trip.DataTemp()->Data.Time;
  // The expected texts are put together here, while the game is still healthy. The lambdas change
  // it only when the loop calls them.
  const Case cases[] = {
      {[&] { Player().SetGoldByMainID(continent, -5); }, "the gold of continent 1 is -5"},
      {[&] { Player().SetDiamond(-1); }, "the diamonds is -1"},
      {[&] { *Player().DicBoxItem.Find(chest) = -2; },
       fmt::format("the count of chest {} is -2", chest)},
      {[&] { Player().SetExploreCountByDay(-3); }, "the expeditions left today is -3"},
      {[&] { Player().SetVideoAdminCount(-1); }, "the video hires left today is -1"},
      {[&] { trip.SetTime(length + 1); },
       fmt::format("expedition {} has {} s left of its {} s", trip.DataTemp()->Data.ID, length + 1,
                   length)},
      {[&] { Silently([&] { layer.SetLevel(0); }); },
       fmt::format("the level of layer 2 of site {} is 0, outside 1 to {}", site.Data.ID, top)},
      {[&] { Silently([&] { site.warehouseWorker->SetLevel(-50); }); },
       fmt::format("the level of the storehouse of site {} is -50, outside 1 to {}", site.Data.ID,
                   site.warehouseWorker->DataTemp()->MaxLevel)},
  };
  for (const Case& each : cases) {
    each.spoil();
    // Exactly one finding: the check must see the spoiled value and must not blame anything else
    // for it.
    EXPECT_THAT(endurance::CheckRecord(), ElementsAre(each.found));
    // The levels first, as the others have the level buttons ask their prices.
    Silently([&] {
      // Everything is put back after each case, not just what it spoiled, so no case needs an undo
      // of its own.
      layer.SetLevel(level);
      site.warehouseWorker->SetLevel(storehouse);
    });
    Player().SetGoldByMainID(continent, gold);
    Player().SetDiamond(diamonds);
    *Player().DicBoxItem.Find(chest) = chests;
    Player().SetExploreCountByDay(trips);
    Player().SetVideoAdminCount(hires);
    trip.SetTime(length);
  }
  EXPECT_THAT(endurance::CheckRecord(), IsEmpty());
}

TEST_F(EnduranceTest, TheLevelWatchFindsALevelThatWentDownUnlessAPrestigeResetItsSite) {
  Start(MiddleGame());
  endurance::LevelWatch watch;
  // The first look has nothing to compare with and only takes down the levels.
  EXPECT_THAT(watch.Look(), IsEmpty());
  MineDataItem& site = *GameTools::GetNowMine();
  Miner& layer = site.miningArea->ListMiner()[2];
  const int level = layer.Level();
  layer.SetLevel(level + 5);
  site.elevatorWorker->SetLevel(site.elevatorWorker->Level() + 1);
  // Levels that rise are no finding, but the watch has to remember them: the drop below is
  // measured from level + 5, not from the first look.
  EXPECT_THAT(watch.Look(), IsEmpty());
  layer.SetLevel(level);
  EXPECT_THAT(watch.Look(),
              ElementsAre(fmt::format("the level of layer 3 of site {} went down from {} to {}",
                                      site.Data.ID, level + 5, level)));
  // A drop is reported once, after which the lower level is the one to compare with.
  EXPECT_THAT(watch.Look(), IsEmpty());

  // As a prestige does it: counted first, then the site starts anew.
  const int id = site.Data.ID;
  Player().SetResetGameCount(id, Player().GetResetGameCount(id) + 1);
  // The reset builds the site anew, so the references to the old site and layer are not used after
  // it. That is why the id was copied, and why the layer is looked up again below.
  GameManager::Instance().ResetGame(id);
  FinishLoading();
  // Layer 3 has fallen to level 1, which without the higher reset count would be a finding.
  EXPECT_EQ(GameTools::GetNowMine()->miningArea->ListMiner()[2].Level(), 1);
  EXPECT_THAT(watch.Look(), IsEmpty());
}

TEST_F(EnduranceTest, CloseButtonsLeadBackToTheMainScreenUnlessSomethingBlocksThem) {
  Start(LateGame());
  EXPECT_TRUE(endurance::IsOnMainScreen());
  // Three screens on top of one another, so that one close button is not enough to get back.
  Open<ShopView>();
  Open<SettingView>();
  Open<LanguageView>();
  EXPECT_FALSE(endurance::IsOnMainScreen());
  // No value means that the way back was found; otherwise there is a text that says what was in
  // the way.
  EXPECT_EQ(endurance::EscapeToMain(Game()), std::nullopt);
  EXPECT_TRUE(endurance::IsOnMainScreen());

  Open<SettingView>();
  // The loading screen covers the close button of the settings. With it gone, the same call has to
  // succeed, which shows that only the cover was in the way.
  ViewManager::Instance().ShowLoading(true);
  // With value_or, a way back that was found by mistake fails the match, where reading the empty
  // optional would not be allowed.
  EXPECT_THAT(endurance::EscapeToMain(Game()).value_or(""),
              HasSubstr("no close button after 3 s on MainView, SettingView"));
  ViewManager::Instance().ShowLoading(false);
  EXPECT_EQ(endurance::EscapeToMain(Game()), std::nullopt);
}

// A seed gives the same actions, so that a run's trace is what a replay shows.
TEST(Endurance, ARunIsTheSameForTheSameSeed) {
  const auto trace = [](std::uint64_t seed) {
    // A new folder for every run, since a saved game left by the run before would change what the
    // same seed leads to.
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
  // The actions are numbered from 0, so 149 is the last of 150.
  EXPECT_THAT(first, HasSubstr("\n149 "));
  EXPECT_EQ(trace(5), first);
  // A different seed has to differ, or the equality above could come from a trace that ignores the
  // seed.
  EXPECT_NE(trace(6), first);
}

// A run served a document plays on, and its trace names the document and the values that the game
// refused at each start.
TEST(Endurance, ARunServedATuningDocumentTracesItAndWhatTheGameRefused) {
  const TempFolder folder;
  std::ostringstream trace;
  // Four values for a setting that the game then refuses, so the trace has a refusal to show under
  // the document.
  const std::string document = R"({"MineVideoMinLevelUp_": [1, 2, 3, 4]})";
  endurance::Options options{
      .game = "middle", .actions = 20, .seed = 5, .tuning = document, .trace = &trace};
  options.driver.devices.data_folder = folder.Path();
  EXPECT_THAT(endurance::Run(options).findings, IsEmpty());
  EXPECT_THAT(trace.str(),
              testing::StartsWith(fmt::format("tuning {}\n  tuning: The remote setting "
                                              "MineVideoMinLevelUp_ is ignored",
                                              document)));
  // The last of 20 actions, counted from 0: the refused value did not end the run early.
  EXPECT_THAT(trace.str(), HasSubstr("\n19 "));
}

using Json = nlohmann::json;

// What a number of the documents that the seeds draw hold, by key.
struct Drawn {
  // Gathered over all the documents. A key has to turn up in both sets, given in one document and
  // left out of another, so that the game is tried with and without it.
  std::set<std::string> present;
  std::set<std::string> absent;
  // The lengths of the lists, with those of all keys together; the numbers below are pooled in the
  // same way, from lists and single values alike.
  std::set<std::size_t> lengths;
  std::set<std::int64_t> numbers;
};

TEST(Endurance, OneSeedInThreeDrawsADocumentOfExtremeValuesThatTheGameReadsWhole) {
  // Every third seed draws, so these give 30 documents, and the checks at the end ask for every
  // extreme to turn up among them.
  constexpr std::uint64_t kSeeds = 90;
  const std::vector<std::string> keys = {"NowExploreDataVideoTime",
                                         "ExploreCount",
                                         "ShowFlyRewardOpenLayer",
                                         "ShowFlyRewardTime",
                                         "RefreshAdminCDOpenMineLayer",
                                         "VideoLevelUpOpenLayer",
                                         "CheckVideoLevelUpTime",
                                         "VideoLevelUpCD",
                                         "DicVideoLevelUpMinKey",
                                         "DicVideoLevelUpMaxKey",
                                         "DicVideoLevelUpMinValue",
                                         "DicVideoLevelUpMaxValue",
                                         "MineVideoMaxLevelUp_",
                                         "MineVideoMinLevelUp_",
                                         "DoubleRewardVideoDiamond",
                                         "DailyBoxRewardArray",
                                         "DoubleRewardVideoDiamondRefreshTime"};
  Drawn drawn;
  std::set<std::string> days;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const std::optional<std::string> text = endurance::DrawTuning(seed);
    EXPECT_EQ(text.has_value(), seed % 3 == 0) << seed;
    if (!text) continue;
    // Drawn again from the same seed, the text must be the same, or a run could not be replayed.
    EXPECT_EQ(endurance::DrawTuning(seed), text);
    // What the web takes of a reply.
    EXPECT_LT(text->size(), platform::HttpOptions().most_bytes);
    // Read by the game's own reader. If that fails, the checks after it have nothing to work on,
    // so the test ends here.
    ASSERT_TRUE(JsonData::Read(*text)) << *text;
    // Any refusal is the game's, for a value that it cannot use; none is for a type.
    EXPECT_THAT(engine::TakeProblems(), IsEmpty()) << *text;
    const Json document = Json::parse(*text);
    for (const std::string& key : keys) {
      if (!document.contains(key)) {
        drawn.absent.insert(key);
        continue;
      }
      drawn.present.insert(key);
      const Json& value = document[key];
      if (!value.is_array()) {
        // Read as 64 bits, so that a number beyond the range of an int would be seen as it is and
        // not cut down to one that looks right.
        drawn.numbers.insert(value.get<std::int64_t>());
        continue;
      }
      drawn.lengths.insert(value.size());
      for (const Json& entry : value) {
        if (entry.is_number()) drawn.numbers.insert(entry.get<std::int64_t>());
        // The strings are kept apart from the numbers, as they are the daily rewards, which the
        // game has to parse.
        if (entry.is_string()) days.insert(entry.get<std::string>());
      }
    }
  }
  const std::set<std::string> all(keys.begin(), keys.end());
  EXPECT_EQ(drawn.present, all);
  EXPECT_EQ(drawn.absent, all);
  for (const std::size_t length : {0, 1, 2, 3, 4, 5}) EXPECT_TRUE(drawn.lengths.contains(length));
  // The set is sorted, so its last entry is the longest list drawn.
  EXPECT_GE(*drawn.lengths.rbegin(), 1000u);
  for (const int number :
       {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    EXPECT_TRUE(drawn.numbers.contains(number)) << number;
  }
  // At least one daily reward has to be empty or beyond parsing, so that the game also meets text
  // it can't use.
  EXPECT_TRUE(std::ranges::any_of(
      days, [](const std::string& day) { return day.empty() || !ParseRewardSteps(day); }));
}

// Puts a local server in the place of the network. It is a member of the fixture, so it outlasts
// every restart within a test and its count covers all the processes.
class ServedTuningTest : public Scenario {
 protected:
  ServedTuningTest() {
    // Both are needed: the server has to answer the requests, and the address has to be the one
    // that it serves. Members exist before the constructor's body runs, so the pointer is valid
    // here.
    options.http = &server;
    options.game.settings.remote_settings_base = endurance::TuningServer::kBase;
  }

  endurance::TuningServer server{R"({"ExploreCount": 7, "DoubleRewardVideoDiamond": 80})"};
};

// Each process asks for the document once, as the game's own would, and nothing else has it.
TEST_F(ServedTuningTest, EveryProcessOfARunIsServedTheDocumentAndNoOtherIs) {
  Start(MiddleGame());
  Wait(1);
  // Counted after a second of play, which leaves the request time to be made and answered.
  EXPECT_EQ(server.Served(), 1);
  EXPECT_EQ(GameConfigs::Instance().ExploreCount, 7);
  EXPECT_EQ(GameConfigs::Instance().DoubleRewardVideoDiamond, 80);
  Restart(60);
  Wait(1);
  // One request more for the new process, and the value holds there too.
  EXPECT_EQ(server.Served(), 2);
  EXPECT_EQ(GameConfigs::Instance().ExploreCount, 7);

  // Without the server and its address, the next process is an ordinary one: the count stays at 2.
  options.http = nullptr;
  options.game.settings.remote_settings_base.clear();
  Restart();
  Wait(1);
  EXPECT_EQ(server.Served(), 2);
  // A GameConfigs made on the spot holds the built-in values, so the test need not repeat them.
  // Equality shows that nothing of the document was stored with the saved game.
  EXPECT_EQ(GameConfigs::Instance().ExploreCount, GameConfigs().ExploreCount);
  EXPECT_EQ(GameConfigs::Instance().DoubleRewardVideoDiamond,
            GameConfigs().DoubleRewardVideoDiamond);
}

}  // namespace
}  // namespace deepworks::test

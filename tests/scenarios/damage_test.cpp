// The whole game, screens included, on damaged tables, damaged saved games and a full disk.

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/tips_view.h"
#include "generated/text_ids.h"
#include "scenarios/scenario.h"
#include "screens/main/home/offline_income.h"
#include "screens/upgrade/expeditions/explore_view.h"
#include "screens/upgrade/managers/administrators_view.h"
#include "support/full_disk.h"
#include "support/stage.h"

namespace deepworks::test {
namespace {

namespace fs = std::filesystem;
namespace prefs = PlayerPrefsTools;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// GameStartCount is one entry stored at this top, and it has to stay there, as one start more
// would overflow an int.
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kLeastInt = std::numeric_limits<int>::min();

// Both are paths into the screen tree. The prefix ends in a slash so that a child's name can be
// put right behind it, which needs a std::string first, as two character arrays can't be added.
constexpr char kNotice[] = "NoticeView/GroupBackGround/";
constexpr char kTip[] = "TipsView/picBg/lblText";

// Each test harms what the game reads or writes, starts or plays the game on it, and then looks at
// the three places where the damage may show: the problems reported, the screens or message boxes,
// and the amounts that the player still has.
class DamageTest : public Scenario {
 protected:
  // Reads a table as raw bytes, with no translation of line ends, so that the damages can work on
  // byte positions. A file that can't be opened gives an empty string and no error.
  static std::string Table(const std::string& path) {
    std::ifstream file(AssetDir() + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(DamageTest, TablesThatHaveLostRowsStopAtTheLoadingAndLeaveTheSavedGameAlone) {
  using Damage = void (*)(std::string&);
  // Keeps the first eighth, rounded down: 4,000 bytes become 500, which as a rule ends in the
  // middle of a row.
  const Damage cut = [](std::string& bytes) { bytes.resize(bytes.size() / 8); };
  // Whatever its size was, the table is now four zero bytes.
  const Damage no_rows = [](std::string& bytes) { bytes.assign(4, '\0'); };
  // One byte changes and the length stays, so this damage can't be noticed by the size of the
  // file.
  const Damage first_key = [](std::string& bytes) { bytes[9] = 99; };
  // Turns the list 1,2,3 into 1,-,3, so the text of an entry is wrong while the bytes around it
  // stay whole. The table must contain that list, since the position is found by searching for it.
  const Damage site_list = [](std::string& bytes) { bytes[bytes.find("1,2,3") + 2] = '-'; };
  const std::pair<std::string, Damage> cases[] = {
      {"Mine_Item", cut},           {"Administrators_Item", cut},
      {"RoleCard_Item", first_key}, {"MineLayerInfo_Item", no_rows},
      {"Mainland_Item", site_list}, {"ElevatorWorker_Item", first_key}};

  Prepare(MiddleGame());
  Launch();
  // Taken as stored text before any table is damaged, so that the comparison at the end notices
  // any change to the record, however small.
  const std::string sites = prefs::GetString(prefs::MineData);
  for (const auto& [table, damage] : cases) {
    SCOPED_TRACE(table);
    // A folder for each case keeps the damage to one table at a time. It is deleted at the end of
    // the round, so the game that reads from it has to quit before that.
    const TempFolder overlay;
    const std::string path = "Pack/ExcelData/" + table;
    std::string bytes = Table(path);
    damage(bytes);
    // Written under the table's own relative path, which is how the overlay takes the place of the
    // real one.
    overlay.Write(path, bytes);
    options.game.asset_overlays = {overlay.Path()};
    // Only launched, with no FinishLoading, because this loading is expected to stop.
    Launch();
    Wait(2);
    Away(60);
    EXPECT_FALSE(GameManager::Instance().IsPlaying());
    EXPECT_THAT(Problems(), Contains(HasSubstr("tables are damaged")));
    // Exactly one box, although the game has run on for two seconds and been away for a minute
    // since the launch.
    EXPECT_THAT(Calls("desktop"),
                ElementsAre("ShowMessageBox(Deepworks,The game's tables are damaged. Please "
                            "install it again; the saved game is safe.)"));
    Quit();
  }
  // The last overlay folder is already gone, so its path must leave the options before the game
  // starts on whole tables.
  options.game.asset_overlays.clear();
  Launch();
  // Compared right after a launch and before the loading ends, the same moment at which the text
  // was first taken.
  EXPECT_EQ(prefs::GetString(prefs::MineData), sites);
  FinishLoading();
}

TEST_F(DamageTest, AnUnreadableEntryCostsOnlyItselfAndTheFileFromBeforeIsKept) {
  Prepare({.sites = {{.layers = 3, .managers = true}}, .gold = 1e6, .diamonds = 77});
  Launch();
  // The entry for the gold should hold a number, and no number can be read from this text.
  prefs::SetData(prefs::PlayerInfo_GoldByMain(1), "lots");
  Game().GetEngine().Prefs().Commit();
  Start();
  // One problem and no more: the entry is named, and the diamonds beside it come through with
  // their 77.
  EXPECT_THAT(Problems(), testing::ElementsAre(HasSubstr("PlayerInfo_Gold_1_")));
  EXPECT_EQ(Player().Diamond(), 77);
  EXPECT_TRUE(Visible("MainView"));
  Restart();

  const TempFolder before;
  // The kept file gets the name under which the game opens its preferences, in a folder of its
  // own, so that a second driver can start on it as if it were the saved game.
  std::filesystem::copy(options.devices.data_folder / "preferences.kept-1.db",
                        before.Path() / "preferences.db");
  // The first game has to be gone by now, as prefs::GetString takes no driver and reads from the
  // game that runs.
  Quit();
  const driver::Driver kept({.devices = {.data_folder = before.Path()}});
  EXPECT_EQ(prefs::GetString(prefs::PlayerInfo_GoldByMain(1)), "lots");
}

// Each stored number is one that no play leaves behind, as an edit of the file could. The game that
// meets it reports it, plays on with the number of a new game, and neither crashes nor goes below
// nothing. The counts and amounts are those of the middle game, whose site 2 is being played.
TEST_F(DamageTest, AStoredNumberOutOfItsRangeIsReportedAndGivesWayToTheNormalOne) {
  using Value = engine::PreferenceValue;
  // One stored entry and the play that would stumble over it. The entry is written after the
  // launch and before the loading ends, and play runs on the loaded game.
  struct Hostile {
    std::string key;
    Value stored;
    // Plays what uses it, and looks at what it shows.
    std::function<void()> play;
    // A countdown below nothing, or a count at the top of its range, is simply taken as such.
    bool reported = true;
    // Entries written before the hostile one, for a number that matters only next to another: a
    // continent 9 for an offline offer does nothing unless the offer holds gold as well.
    std::vector<std::pair<std::string, Value>> with = {};
  };
  const std::string research = "ScienceCoinView/";
  const std::string coins = research + "GroupTop/GroupScienceCoin1/picBg/lblValue";
  const std::string shop_coin =
      "ShopView/Scroll View/Viewport/Content/GroupScienceCoinItem/GroupList/ShopScienceCoinItem0/"
      "btnGoldBuy/lblPrice";
  const std::string hire = "AdministratorsView/GroupBackGround/GroupIdle/btnVideo";
  const std::string sale = "AdministratorsView/GroupSell/picBg/";
  const std::string boost = "DoubleView/GroupBackGround/";
  const std::string offline = "OffLineRewardView/GroupOffLine/";
  const auto open_research = [&] {
    Tap("MainView/GroupBottom/Right/btnMap");
    Wait(1.5);
    Tap("MapView/GroupMap/Map/btnScienceCoin");
    Wait(0.5);
    Tap(research + "GroupScienceCoin/ScienceCoin/Branch1/Node101/picBg");
    Wait(0.25);
  };
  // Leaves the boost screen open. With 0 videos it only opens it, for a case that just reads its
  // text.
  const auto watch_boost = [&](int videos) {
    Tap("MainView/GroupBottom/btnDouble");
    Wait(0.4);
    for (int video = 0; video < videos; ++video) {
      Tap(boost + "btnVideo");
      Wait(0.5);
      Tap("WindownBoxView/picMask");
      Wait(0.4);
    }
  };
  // A longest time of 0 would cut the boost to nothing, and a grant of -100,000 s would take time
  // away. With the normal numbers in their place, one video gives one normal grant. The 2 s allow
  // for the countdown while the test waits.
  const auto boosted_by_one_video = [&] {
    watch_boost(1);
    EXPECT_NEAR(Player().DoubleIncomeTime(), GameConfigs::NormalAddDoubleIncomeTimeValue, 2);
  };
  // Serves a count below the range and one above it: -3 and 7 both have to end as 3 of 3, with the
  // button usable.
  const auto hires_shown = [&] {
    Open<AdministratorsView>(ActorType::ElevatorWorker, 1);
    EXPECT_EQ(Text(hire + "/lblCount"), "3/3");
    EXPECT_TRUE(Interactable(hire));
  };

  Prepare(MiddleGame());
  const fs::path folder = options.devices.data_folder;
  const TempFolder prepared;
  // Copied before the first launch, so that every case begins with the same files, whatever the
  // cases before it have stored.
  fs::copy(folder, prepared.Path(), fs::copy_options::recursive);
  const std::chrono::seconds clock = options.devices.clock;
  Launch();
  // Some keys end in the date, so they are met only while the game's clock stands on this day.
  const std::string today = GameTools::DateText(GameTools::GetTime());
  const std::string sites = prefs::GetString(prefs::MineData);
  std::string idle_manager = sites;
  const std::string storehouse = "3100,31,1,100,0,0,|";
  // Without this check a changed middle game would make replace throw std::out_of_range, which
  // says far less about the cause.
  ASSERT_NE(sites.find(storehouse), std::string::npos);
  // The storehouse keeps its manager 3100 and gets a second one, 3101, with -1E+20 in the place
  // where the first has 100.
  idle_manager.replace(sites.find(storehouse), storehouse.size(),
                       "3100,31,1,100,0,0,;3101,31,0,-1E+20,0,0,|");

  // The lambdas hold references to the locals above and run in the loop below, within the same
  // test. GameStartCount has two cases: at its top it stays as it is, and -5 is taken as 0, so
  // that this start makes it 1.
  const Hostile cases[] = {
      {"PlayerInfo_ScienceCoin_1_", kLeastInt,
       [&] {
         open_research();
         Tap(research + "GroupBottom/btnUnlock");
         // With the coins taken as 0, a price of 1 leaves 1 to get. Working that out from the
         // least int would overflow.
         EXPECT_EQ(Text(coins), "0");
         EXPECT_EQ(Text(research + "GroupBuy/GroupInfo/lblBuyCount"), "You need 1 more");
       }},
      {"PlayerInfo_ConsumeScienceCoin1_", -50,
       [&] {
         open_research();
         Tap(research + "GroupBottom/btnUnlock");
         Tap(research + "GroupTop/btnReset");
         Tap(research + "GroupReset/GroupInfo/btnYes");
         // The unlock spends 1 coin and the reset gives back what was spent: 9 - 1 + 1 = 9.
         // Counting on from -50, the reset would have handed back -49.
         EXPECT_EQ(Text(coins), "9");
       }},
      {"PlayerInfo_BuyScienceCoinCont_1_", -1000,
       [&] {
         Tap("MainView/GroupBottom/Left/btnShop");
         Wait(1.5);
         const std::string price = Text(shop_coin);
         // The normal price is that of a count of 0. The purchase that follows has to change it,
         // which shows that counting goes on from there.
         EXPECT_EQ(price, GameTools::GoldToString(GameConfigs::ScienceCoinNormalGoldPrice));
         Tap("ShopView/Scroll View/Viewport/Content/GroupScienceCoinItem/GroupList/"
             "ShopScienceCoinItem0/btnGoldBuy");
         EXPECT_NE(Text(shop_coin), price);
       }},
      {"ExploreCountByDay" + today, -3,
       [&] {
         Open<ExploreView>();
         EXPECT_EQ(Text("ExploreView/GroupView/lblCount"), "Trips left today: 5");
       }},
      {"VideoAdminCount" + today, -3, hires_shown},
      {"VideoAdminCount" + today, 7, hires_shown},
      {"PlayerInfo_MaxDoubleIncomeTime_", 0, boosted_by_one_video},
      {"PlayerInfo_AddDoubleIncomeTimeValue_", -100'000, boosted_by_one_video},
      {"PlayerInfo_IncomeMultiple_", -50.0f,
       [&] {
         watch_boost(0);
         EXPECT_THAT(Text(boost + "GroupInfo/lblText"), HasSubstr("an extra x2 income"));
       }},
      {"DoubleRewardVideoCountToDay", -1,
       [&] {
         const int before = Player().Diamond();
         watch_boost(6);
         // Six videos earn the diamonds once. Had the count gone on from -1, six would only have
         // brought it to 5.
         EXPECT_EQ(Player().Diamond(), before + GameConfigs::Instance().DoubleRewardVideoDiamond);
       }},
      {"PlayerInfo_DoubleIncomeTime_1_1_", kLeastInt,
       [&] {
         Tap("MainView/GroupBottom/Right/btnMap");
         Wait(1.5);
         Tap("MapView/GroupCollect/btnCollect");
         Wait(0.4);
         Tap("MapView/GroupCollect/picBg/Scroll View/Viewport/Content/GroupCollectItem/"
             "GroupButton/btnUpAll");
         Wait(1.5);
         // Time below nothing counts as none, so the site ends with one whole grant and not with
         // the grant added to the stored number.
         EXPECT_EQ(Player().GetDoubleIncomeTime(1), Player().AddDoubleIncomeTimeValue());
       },
       false},
      {"GameStartCount", kMostInt,
       [&] { EXPECT_EQ(Game().Get(prefs::GameStartCount), Value(kMostInt)); }, false},
      {"GameStartCount", -5, [&] { EXPECT_EQ(Game().Get(prefs::GameStartCount), Value(1)); }},
      {"OfflineOfferMainland",
       9,
       [&] { EXPECT_GT(Player().GetGoldByMainID(1), 5e20); },
       true,
       {{"OfflineOfferGold", "5E+20"}}},
      {"OfflineOfferGold", "-1E+30",
       [&] {
         Away(3600);
         Wait(0.5);
         // Only the sign matters here, since the amount depends on the income of the hour away.
         EXPECT_NE(Text(offline + "picGoldBg/lblGoldValue").front(), '-');
         Tap(offline + "btnCollect");
         // Collecting clears the offer, so neither the stored -1E+30 nor the new sum is left for a
         // later start.
         EXPECT_EQ(OfflineOffer(), 0);
       }},
      {prefs::MineData, idle_manager,
       [&] {
         Open<AdministratorsView>(ActorType::WarehouseWorker, 1);
         Tap("AdministratorsView/GroupBackGround/GroupIdle/GroupList/Scroll View/Viewport/Content/"
             "AdministratorsItem/btnSell");
         Wait(0.5);
         // The idle manager's price comes from its stored number, so -1E+20 has to show as 0. The
         // sale may then bring nothing, but it must not take gold; the check is not for equality,
         // because the mine can earn meanwhile.
         EXPECT_EQ(Text(sale + "GroupGold/lblGoldValue"), "0");
         const double before = Player().Gold();
         Tap(sale + "GroupButton/btnHalfSell");
         EXPECT_GE(Player().Gold(), before);
       }},
  };
  for (const Hostile& hostile : cases) {
    SCOPED_TRACE(hostile.key + " = " + testing::PrintToString(hostile.stored).substr(0, 80));
    // The game has to let go of its files before they are replaced. In the first round this ends
    // the game that gave the date and the record.
    Quit();
    fs::remove_all(folder);
    fs::copy(prepared.Path(), folder, fs::copy_options::recursive);
    // Play moves the clock on. Left alone it could pass midnight, and the keys that end in the
    // date would then belong to another day.
    options.devices.clock = clock;
    Launch();
    for (const auto& [key, value] : hostile.with) Game().Set(key, value);
    // Set once the preferences are open but before the loading has read them, so the game meets
    // the number as if it had been in the file.
    Game().Set(hostile.key, hostile.stored);
    FinishLoading();
    hostile.play();
    if (hostile.reported) {
      EXPECT_THAT(Problems(), Contains(HasSubstr(hostile.key)));
    } else {
      // An entry that is simply taken must cause no report at all, not just none of its own.
      EXPECT_THAT(Problems(), IsEmpty());
    }
    // Checked after every case, whichever entry was hostile.
    EXPECT_GE(Player().Diamond(), 0);
    EXPECT_GE(Player().Gold(), 0);
  }
}

TEST_F(DamageTest, ADamagedOrMissingFileGivesWayToTheCopyOfTheLastHealthyStart) {
  using Harm = void (*)(const fs::path& file);
  const std::pair<const char*, Harm> harms[] = {
      {"damaged", [](const fs::path& file) { std::ofstream(file) << "This is no database."; }},
      {"missing", [](const fs::path& file) { fs::remove(file); }},
  };
  Start({.sites = {{.layers = 3}}});
  // Counts the diamonds that the copy should hold: 10 in the first round, 20 in the second. The
  // 100 added later in each round are lost with the file.
  int kept = 0;
  for (const auto& [name, harm] : harms) {
    SCOPED_TRACE(name);
    // Both are stored by a checkpoint, the first before the copy is taken and the second after.
    Player().AddDiamond(10);
    kept += 10;
    // This healthy start takes the copy, so the 10 are in it.
    Restart();
    Player().AddDiamond(100);
    Wait(1);
    Quit();
    const fs::path file = options.devices.data_folder / "preferences.db";
    // SQLite prefers the pages in its write-ahead log to those in the file, so a log left behind
    // could hide the harm. The += adds to the name itself, where /= would add a folder level, and
    // it works on a temporary copy of the path.
    fs::remove(fs::path(file) += "-wal");
    harm(file);

    Start();
    EXPECT_EQ(Player().Diamond(), kept);
    EXPECT_EQ(GameTools::GetNowMine()->NowLayerCount(), 3);
    // Only the damaged file is kept aside, and only it is an error.
    const bool damaged = name == std::string_view("damaged");
    // True in both rounds, as the file kept in the first is still there in the second. That no
    // second one appears shows that a missing file leaves nothing to keep.
    EXPECT_TRUE(fs::exists(options.devices.data_folder / "preferences.damaged-1.db"));
    EXPECT_FALSE(fs::exists(options.devices.data_folder / "preferences.damaged-2.db"));
    EXPECT_EQ(Problems().size(), damaged ? 1u : 0u);
    // The player is told of the copy that took the damaged file's place, and where that is kept.
    ASSERT_EQ(Visible("NoticeView"), damaged);
    if (!damaged) continue;
    EXPECT_EQ(Text(std::string(kNotice) + "lblTitle"), "Saved game restored");
    EXPECT_THAT(
        Text(std::string(kNotice) + "lblInfo"),
        AllOf(HasSubstr("last good copy"),
              HasSubstr((options.devices.data_folder / "preferences.damaged-1.db").string())));
    Tap(std::string(kNotice) + "btnOk");
    Wait(0.5);
  }
}

TEST_F(DamageTest, ASavedGameThatNoCopyReplacesIsKeptAsideAndThePlayerIsToldWhereOnce) {
  using Harm = void (*)(const fs::path& file);
  const Harm damage = [](const fs::path& file) { std::ofstream(file) << "This is no database."; };
  const Harm remove = [](const fs::path& file) { fs::remove(file); };
  // In both cases the game's file is damaged. The copy is damaged as well or gone altogether, so
  // there is nothing to go back to.
  const std::pair<Harm, Harm> cases[] = {{damage, damage}, {damage, remove}};
  Start();
  for (const auto& [harm_game, harm_copy] : cases) {
    // The copy holds them too.
    Player().AddDiamond(10);
    Restart();
    Quit();
    const fs::path folder = options.devices.data_folder;
    // Removing what the round before kept lets the numbering begin at 1 again, which the checks
    // below rely on.
    for (const char* file : {"preferences.damaged-1.db", "preferences.damaged-2.db"}) {
      fs::remove(folder / file);
    }
    fs::remove(folder / "preferences.db-wal");
    harm_game(folder / "preferences.db");
    harm_copy(folder / "preferences.last-good.db");

    Start();
    EXPECT_THAT(Problems(), Contains(HasSubstr("preferences.damaged-1.db")));
    // A new game, without the 10 diamonds that both files had held.
    EXPECT_EQ(Player().Diamond(), 0);
    ASSERT_TRUE(Visible("NoticeView"));
    EXPECT_EQ(Text(std::string(kNotice) + "lblTitle"), "A fresh start");
    EXPECT_THAT(Text(std::string(kNotice) + "lblInfo"),
                AllOf(HasSubstr("could not be read"),
                      HasSubstr((folder / "preferences.damaged-1.db").string())));
    Tap(std::string(kNotice) + "btnOk");
    Wait(0.5);
    EXPECT_FALSE(Visible("NoticeView"));

    // The notice must not come back when the game is loaded again in the same process, nor after a
    // restart.
    GameManager::Instance().LoadGame();
    FinishLoading();
    EXPECT_FALSE(Visible("NoticeView"));
    Restart();
    EXPECT_FALSE(Visible("NoticeView"));
  }
}

TEST_F(DamageTest, WhileSavingFailsTheTipSaysSoUntilASaveSucceeds) {
  Start();
  {
    // The disk is full for as long as this object lives, so the end of the block is the moment
    // when saving works again.
    const FullDisk full;
    Player().AddDiamond(5);
    // Longer than a tip stays.
    for (int second = 0; second < 4; ++second) {
      Wait(1);
      ASSERT_TRUE(Visible(kTip));
      EXPECT_EQ(Text(kTip), "Your progress can't be saved. Is the disk full?");
    }
    EXPECT_THAT(Problems(), Each(HasSubstr("Saving failed")));
  }
  Wait(1);
  // The next save that succeeds takes the tip down.
  EXPECT_FALSE(Visible("TipsView"));
  // Another tip that comes before saving works again stays.
  {
    const FullDisk full;
    Player().AddDiamond(5);
    Wait(1);
    // This takes the place of the tip about saving. When a save succeeds later, the game may
    // remove only its own tip and has to leave this one.
    TipsView::ShowTips(text::kLackOfGold);
  }
  Wait(1);
  EXPECT_TRUE(Visible(kTip));
  EXPECT_EQ(Text(kTip), "Not enough gold");
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Saving failed")));
  Restart();
  // 5 + 5: both amounts were added while the disk was full, stayed in memory and were stored by
  // the later saves.
  EXPECT_EQ(Player().Diamond(), 10);
  Wait(5);
  EXPECT_FALSE(Visible("TipsView"));
}

TEST_F(DamageTest, AQuitWhoseLastSaveFailedSaysThatThePlaySinceIsLost) {
  // The second case quits while the game is being loaded again, so the warning can't depend on
  // play being under way.
  const std::pair<const char*, void (*)()> cases[] = {
      {"while playing", [] {}},
      {"during a reload", [] { GameManager::Instance().LoadGame(); }},
  };
  for (const auto& [name, before_quit] : cases) {
    SCOPED_TRACE(name);
    Start();
    {
      const FullDisk full;
      Player().AddDiamond(5);
      before_quit();
      // Called while the disk is still full, so that the last save fails too.
      Game().Quit();
    }
    EXPECT_THAT(Calls("desktop"),
                ElementsAre(AllOf(HasSubstr("ShowMessageBox(Not saved,"),
                                  HasSubstr("what you played since the game last saved is lost"))));
    EXPECT_THAT(Problems(), Each(HasSubstr("Saving failed")));
    Start();
    // The second round starts from the same stored game, so 0 is right both times; 5 would mean
    // that a failed save had left something behind.
    EXPECT_EQ(Player().Diamond(), 0);
  }
}

}  // namespace
}  // namespace deepworks::test

// The whole game, screens included, on damaged tables, damaged saved games and a full disk.

#include <filesystem>
#include <fstream>

#include "data/progress_modules.h"
#include "economy/game_manager.h"
#include "engine/preferences.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/tips_view.h"
#include "generated/text_ids.h"
#include "scenarios/scenario.h"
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

constexpr char kNotice[] = "NoticeView/GroupBackGround/";
constexpr char kTip[] = "TipsView/picBg/lblText";

class DamageTest : public Scenario {
 protected:
  static std::string Table(const std::string& path) {
    std::ifstream file(AssetDir() + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(DamageTest, TablesThatHaveLostRowsStopAtTheLoadingAndLeaveTheSavedGameAlone) {
  using Damage = void (*)(std::string&);
  const Damage cut = [](std::string& bytes) { bytes.resize(bytes.size() / 8); };
  const Damage no_rows = [](std::string& bytes) { bytes.assign(4, '\0'); };
  const Damage first_key = [](std::string& bytes) { bytes[9] = 99; };
  const Damage site_list = [](std::string& bytes) { bytes[bytes.find("1,2,3") + 2] = '-'; };
  const std::pair<std::string, Damage> cases[] = {
      {"Mine_Item", cut},           {"Administrators_Item", cut},
      {"RoleCard_Item", first_key}, {"MineLayerInfo_Item", no_rows},
      {"Mainland_Item", site_list}, {"ElevatorWorker_Item", first_key}};

  Prepare(MiddleGame());
  Launch();
  const std::string sites = prefs::GetString(prefs::MineData);
  for (const auto& [table, damage] : cases) {
    SCOPED_TRACE(table);
    const TempFolder overlay;
    const std::string path = "Pack/ExcelData/" + table;
    std::string bytes = Table(path);
    damage(bytes);
    overlay.Write(path, bytes);
    options.game.asset_overlays = {overlay.Path()};
    Launch();
    Wait(2);
    Away(60);
    EXPECT_FALSE(GameManager::Instance().IsPlaying());
    EXPECT_THAT(Problems(), Contains(HasSubstr("tables are damaged")));
    EXPECT_THAT(Calls("desktop"),
                ElementsAre("ShowMessageBox(Deepworks,The game's tables are damaged. Please "
                            "install it again; the saved game is safe.)"));
    Quit();
  }
  options.game.asset_overlays.clear();
  Launch();
  EXPECT_EQ(prefs::GetString(prefs::MineData), sites);
  FinishLoading();
}

TEST_F(DamageTest, AnUnreadableEntryCostsOnlyItselfAndTheFileFromBeforeIsKept) {
  Prepare({.sites = {{.layers = 3, .managers = true}}, .gold = 1e6, .diamonds = 77});
  Launch();
  prefs::SetData(prefs::PlayerInfo_GoldByMain(1), "lots");
  Game().GetEngine().Prefs().Commit();
  Start();
  EXPECT_THAT(Problems(), testing::ElementsAre(HasSubstr("PlayerInfo_Gold_1_")));
  EXPECT_EQ(Player().Diamond(), 77);
  EXPECT_TRUE(Visible("MainView"));
  Restart();

  const TempFolder before;
  std::filesystem::copy(options.devices.data_folder / "preferences.kept-1.db",
                        before.Path() / "preferences.db");
  Quit();
  const driver::Driver kept({.devices = {.data_folder = before.Path()}});
  EXPECT_EQ(prefs::GetString(prefs::PlayerInfo_GoldByMain(1)), "lots");
}

TEST_F(DamageTest, ADamagedOrMissingFileGivesWayToTheCopyOfTheLastHealthyStart) {
  using Harm = void (*)(const fs::path& file);
  const std::pair<const char*, Harm> harms[] = {
      {"damaged", [](const fs::path& file) { std::ofstream(file) << "This is no database."; }},
      {"missing", [](const fs::path& file) { fs::remove(file); }},
  };
  Start({.sites = {{.layers = 3}}});
  int kept = 0;
  for (const auto& [name, harm] : harms) {
    SCOPED_TRACE(name);
    // Both are stored by a checkpoint, the first before the copy is taken and the second after.
    Player().AddDiamond(10);
    kept += 10;
    Restart();
    Player().AddDiamond(100);
    Wait(1);
    Quit();
    const fs::path file = options.devices.data_folder / "preferences.db";
    fs::remove(fs::path(file) += "-wal");
    harm(file);

    Start();
    EXPECT_EQ(Player().Diamond(), kept);
    EXPECT_EQ(GameTools::GetNowMine()->NowLayerCount(), 3);
    // Only the damaged file is kept aside, and only it is an error.
    const bool damaged = name == std::string_view("damaged");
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
  const std::pair<Harm, Harm> cases[] = {{damage, damage}, {damage, remove}};
  Start();
  for (const auto& [harm_game, harm_copy] : cases) {
    // The copy holds them too.
    Player().AddDiamond(10);
    Restart();
    Quit();
    const fs::path folder = options.devices.data_folder;
    for (const char* file : {"preferences.damaged-1.db", "preferences.damaged-2.db"}) {
      fs::remove(folder / file);
    }
    fs::remove(folder / "preferences.db-wal");
    harm_game(folder / "preferences.db");
    harm_copy(folder / "preferences.last-good.db");

    Start();
    EXPECT_THAT(Problems(), Contains(HasSubstr("preferences.damaged-1.db")));
    EXPECT_EQ(Player().Diamond(), 0);
    ASSERT_TRUE(Visible("NoticeView"));
    EXPECT_EQ(Text(std::string(kNotice) + "lblTitle"), "A fresh start");
    EXPECT_THAT(Text(std::string(kNotice) + "lblInfo"),
                AllOf(HasSubstr("could not be read"),
                      HasSubstr((folder / "preferences.damaged-1.db").string())));
    Tap(std::string(kNotice) + "btnOk");
    Wait(0.5);
    EXPECT_FALSE(Visible("NoticeView"));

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
  EXPECT_FALSE(Visible("TipsView"));
  // Another tip that comes before saving works again stays.
  {
    const FullDisk full;
    Player().AddDiamond(5);
    Wait(1);
    TipsView::ShowTips(text::kLackOfGold);
  }
  Wait(1);
  EXPECT_TRUE(Visible(kTip));
  EXPECT_EQ(Text(kTip), "Not enough gold");
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Saving failed")));
  Restart();
  EXPECT_EQ(Player().Diamond(), 10);
  Wait(5);
  EXPECT_FALSE(Visible("TipsView"));
}

TEST_F(DamageTest, AQuitWhoseLastSaveFailedSaysThatThePlaySinceIsLost) {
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
      Game().Quit();
    }
    EXPECT_THAT(Calls("desktop"),
                ElementsAre(AllOf(HasSubstr("ShowMessageBox(Not saved,"),
                                  HasSubstr("what you played since the game last saved is lost"))));
    EXPECT_THAT(Problems(), Each(HasSubstr("Saving failed")));
    Start();
    EXPECT_EQ(Player().Diamond(), 0);
  }
}

}  // namespace
}  // namespace deepworks::test

/*
 * Checks how a game's sites and continents are loaded from saved text, repaired, changed and saved
 * again. The saved text joins sites with # and the parts of a site with &: warehouse, lift, mining
 * area, unlocked flag, open layer count and current flag. The tests build such text, pass it
 * through Load and compare the flags, the text saved afterwards and the reports made on the way.
 * Throughout, the player must be at exactly one unlocked site, on the continent marked as current.
 */
#include "data/progress_modules.h"

#include <algorithm>

#include "economy/administrators.h"
#include "support/sites.h"

namespace deepworks {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A site with managers at work, three open layers and an obstacle being cleared.
std::string RichSite(bool current) {
  std::string layers = "1,4,0,1.5E+20,2200,120;2,4,0,0.25,NULL,40;3,4,0,0,2301,2;4,1,95,0,NULL,1";
  // Saving writes all thirty layers of a site, so the untouched ones must be here too for the text
  // to come back unchanged.
  for (int layer = 5; layer <= 30; ++layer) layers += fmt::format(";{},0,0,0,NULL,1", layer);
  // Numbers are in the form in which saving prints them, such as 1E+15 with its plus sign. Another
  // spelling would load but would not compare equal afterwards.
  return fmt::format(
      "3300,26,1,2500,0,12,|33|1|3300&"
      "1200,10,0,40,200,0,;1101,18,1,0,0,0,|41|1|7.5|1101|1.23456789012345E+40&"
      "2200,1,1,10,0,0,;2301,4,1,1E+15,30,0,|1|2|{}&1&3&{:d}#",
      layers, current);
}

std::string RichGame(int current_id) {
  std::string saved;
  for (int id = 1; id <= 15; ++id) saved += RichSite(id == current_id);
  return saved;
}

class Progress : public test::Sites {
 protected:
  // A digit for each site: 0 locked, 1 unlocked, 2 current.
  static std::string Flags() {
    std::string flags;
    // The two flags are added up, so a current site that is locked would show as 1 and not as 2.
    for (const MineDataItem& site : Mines().listData)
      flags += static_cast<char>('0' + site.IsUnlock() + site.IsNow());
    return flags;
  }
};

TEST_F(Progress, ANewGameStartsAtTheFirstSite) {
  EXPECT_EQ(Flags(), "200000000000000");
  EXPECT_EQ(Mainlands().GetSaveStr(), "1,1|0,0|0,0|");
  EXPECT_THAT(Site(7).GetSaveStr(), StartsWith("|1|0|NULL&|1|0|0|NULL|0&|1|0|1,0,0,0,NULL,1;2,"));
  EXPECT_THAT(Site(7).GetSaveStr(), testing::EndsWith(";30,0,0,0,NULL,1&0&0&0"));
  EXPECT_EQ(Mainlands().GetDataByID(2)->ListMine.at(1), &Site(7));
  EXPECT_EQ(Site(7).MainlandId, 2);
}

TEST_F(Progress, ARichGameIsSavedAsItWasLoaded) {
  Load(RichGame(7), "1,0|1,1|1,0|");
  EXPECT_EQ(GameTools::NowMineId(), 7);
  EXPECT_EQ(Lift().Level(), 41);
  EXPECT_EQ(Lift().NowLoadVlaue(), 7.5);
  EXPECT_EQ(Storehouse().NowWorkAdmin()->SkillTime(), 12);

  // The stored texts are emptied first, so the comparison below can succeed only if SaveData wrote
  // them again.
  PlayerPrefsTools::SetData("MineData_", "");
  PlayerPrefsTools::SetData("MainlandData_", "");
  DataModuleManger::Instance().SaveData(kNoReset);
  EXPECT_EQ(PlayerPrefsTools::GetString("MineData_"), RichGame(7));
  EXPECT_EQ(PlayerPrefsTools::GetString("MainlandData_"), "1,0|1,1|1,0|");
}

TEST_F(Progress, APrestigeKeepsOnlyTheFlagsOfItsSite) {
  Load(RichGame(1));
  const std::string saved = Mines().GetSaveStr(1);
  // Site 1 keeps its unlocked and current flags and loses the other parts, while site 2 follows
  // with its full text. Loading the empty parts gives a fresh lift and no open layers.
  EXPECT_THAT(saved, StartsWith("&&&1&&1#" + RichSite(false)));

  Load(saved);
  EXPECT_EQ(Lift().Level(), 1);
  EXPECT_EQ(Site(1).NowLayerCount(), 0);
  // The record of three layers from before the prestige stays, so reaching them again is no new
  // record.
  EXPECT_EQ(PlayerPrefsTools::GetInt("farmshaft_1"), 3);
}

TEST_F(Progress, OnlyNewRecordsAreReported) {
  EXPECT_EQ(PlayerPrefsTools::GetInt("farmnum"), 1) << "locked sites do not count";
  TakeReports();
  Site(9).SetIsUnlock(false);
  // The record is the highest site ID, not a count: 3 is reported at once, and then neither 2 nor
  // the second 3 beats it.
  for (const int id : {3, 2, 3}) Site(id).SetIsUnlock(true);
  for (const int count : {7, 7, 0, 6}) Site(2).SetNowLayerCount(count);
  EXPECT_THAT(TakeReports(), ElementsAre("farmnum 3", "farmshaft 2_7", "LevetStart 7"));
}

TEST_F(Progress, AChangeOfSiteNeedsItUnlocked) {
  Mines().OnChangeMine(nullptr);
  Mines().OnChangeMine(&Site(6));
  EXPECT_EQ(Flags(), "200000000000000");

  Site(11).SetIsUnlock(true);
  Mines().OnChangeMine(&Site(11));
  EXPECT_EQ(Mainlands().GetSaveStr(), "1,1|0,0|0,0|") << "its continent is locked";

  Site(6).SetIsUnlock(true);
  Mainlands().GetDataByID(2)->SetIsUnlock(true);
  Mines().OnChangeMine(&Site(6));
  EXPECT_EQ(Flags(), "100002000010000");
  EXPECT_EQ(Mainlands().GetSaveStr(), "1,0|1,1|0,0|");
}

TEST_F(Progress, ThePlayerAlwaysEndsUpAtOneUnlockedSite) {
  // Surplus text, such as a sixteenth site or a seventh part, is dropped without a report, while
  // contradictions are reported. Of two current sites the first stays current, a current site that
  // is locked gets unlocked, and the continent follows the site. In the last case a count of 4
  // without layer data falls back to 0.
  const struct {
    std::string_view sites, continents, flags, saved_continents;
    bool reported;
  } cases[] = {
      {"&&&0&&0#&&&1&&1&extra", "", "120000000000000", "1,1|0,0|0,0|", false},
      {"###############&&&1&&1#", "0,0|1,0|0,0|1,1|", "200000000000000", "1,1|1,0|0,0|", false},
      {"#&&&1&1#&&&yes&&0", "1,1|1,0,0", "200000000000000", "1,1|0,0|0,0|", true},
      {"#&&&1&&1#&&&1&&1", "", "121000000000000", "1,1|0,0|0,0|", true},
      {"#&&&0&&1", "", "120000000000000", "1,1|0,0|0,0|", true},
      {"#####&&&1&&1", "", "100002000000000", "1,0|1,1|0,0|", true},
      {"", "1,0|1,1|0,0|", "200000000000000", "1,1|1,0|0,0|", true},
      {"&&&1&4&1", "", "200000000000000", "1,1|0,0|0,0|", true},
  };
  for (const auto& [sites, continents, flags, saved_continents, reported] : cases) {
    SCOPED_TRACE(sites);
    Load(sites, continents);
    EXPECT_EQ(Flags(), flags);
    EXPECT_EQ(Mainlands().GetSaveStr(), saved_continents);
    EXPECT_EQ(Site(1).NowLayerCount(), 0);
    EXPECT_EQ(!TakeProblems().empty(), reported);
  }
}

// Replaces a few short runs of the text, and now and then cuts it short.
std::string Mutate(std::string text, Random& random) {
  // The empty piece deletes text, and the last two reach beyond a double and to the largest int.
  constexpr std::string_view kPieces[] = {"",  "#", "&", "|",    ";",   ",",     "-",
                                          "0", "1", "4", "NULL", "nan", "E+999", "2147483647"};
  // The size is read at each call because every edit may change it.
  const auto place = [&] { return random.Int(0, static_cast<int>(text.size())); };
  for (int edits = random.Int(0, static_cast<int>(text.size()) / 100 + 3); edits > 0; --edits) {
    const int at = place();
    const int length = random.Int(0, 3);
    text.replace(at, length, kPieces[random.Int(0, std::size(kPieces))]);
  }
  if (random.Int(0, 8) == 0) text.resize(place());
  return text;
}

void ExpectPlayable(const MineDataItem& site) {
  ASSERT_NE(site.elevatorWorker->GetNowLevelDataTemp(), nullptr);
  ASSERT_NE(site.warehouseWorker->GetNowLevelDataTemp(), nullptr);
  ASSERT_EQ(std::ssize(site.miningArea->ListMiner()), site.Data.MineLayer);
  for (const Miner& layer : site.miningArea->ListMiner()) {
    ASSERT_TRUE(layer.GetNowLevelDataTemp() && layer.LayerDataTemp());
    // Open layers must form an unbroken run from the top: a count of 3 means that layers 1 to 3
    // are open and the rest closed.
    ASSERT_EQ(layer.IsOpen(), layer.Layer() <= site.NowLayerCount());
    // This also fails for NaN, which compares false with everything.
    ASSERT_GE(layer.CumulativeMine(), 0);
  }
}

TEST_F(Progress, AnyDamageLoadsAsAGameThatSavesCleanly) {
  SeededRandom random(1);
  const std::string sound = RichGame(7);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const std::string sites = Mutate(sound, random);
    Load(sites, Mutate("1,0|1,1|1,0|", random));
    // Complaints about the damage are expected and dropped, so the check after the second load
    // sees only its own.
    TakeProblems();
    ASSERT_EQ(std::ranges::count(Flags(), '2'), 1);
    ASSERT_EQ(GameTools::GetNowMine()->MainlandId, GameTools::NowMainlandId());
    // A failed assertion merely leaves ExpectPlayable, so the macro is needed to stop this test as
    // well.
    for (const MineDataItem& site : Mines().listData) ASSERT_NO_FATAL_FAILURE(ExpectPlayable(site));

    const std::string mended = Mines().GetSaveStr();
    Load(mended, Mainlands().GetSaveStr());
    ASSERT_THAT(TakeProblems(), IsEmpty());
    // The repaired game must be a fixed point: loading and saving it again changes nothing.
    ASSERT_EQ(Mines().GetSaveStr(), mended);
  }
  EXPECT_TRUE(devices.preference_file.start_copy_kept);
}

}  // namespace
}  // namespace deepworks

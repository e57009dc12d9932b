/*
 * Loads saved texts into a fresh process, saves them again and compares the result, for sound,
 * damaged and randomly mutated input. The rule being tested is that one bad entry is reported and
 * replaced by a fallback, while its neighbours survive. LoadAndSave() makes the round trip and
 * Play() then uses what was loaded. The sample game is written exactly as the game saves it, so a
 * plain comparison of texts is enough.
 */
#include <fmt/core.h>

#include "economy/numerical_formula.h"
#include "economy/small_world.h"
#include "engine/preferences.h"

namespace deepworks::test {
namespace {

using Texts = StringMap<std::string>;

// The caller gives nodes 1 and 2, and the remaining ones up to 15 are filled in as locked at level
// 0.
std::string Nodes(std::string first) {
  for (int id = 3; id <= 15; ++id) first += fmt::format("{},0,0;", id);
  return first;
}

// The per-actor text brings its own semicolon, so it can be repeated without separators, whereas
// the other fields need theirs written out.
std::string Bonuses(std::string_view first_site, std::string_view obstacle_time) {
  return fmt::format(
      "{0}|2,0|3,0.2|4,0|5,0|6,0|7,0|8,0|9,0|10,0|11,0|12,0|13,0|14,0|15,1.234567|;"
      "{1};0.8;1.1;1;1.2;0.7;0.5;{2}{2}{2}{2}{2}0.6;{2}",
      first_site, obstacle_time, "0,1.5|1,1|2,0.75|;");
}

const Texts kRichGame = {
    {"PlayerInfo_Gold_1_", "1.23456789012345E+99"},
    {"PlayerInfo_BoxItem_", "2004,1;2002,0;2001,12;"},
    {"PlayerInfo_StrengthenItem_", "3003,2;3001,1;"},
    {"PlayerInfo_UseStrengthenItem_", "10,-10;4,55;"},
    {"PlayerInfo_ListRoleCard_", "7;2;3;2;1|8;0;0;0;0|9;4;4;4;1|10;1;2;1;1|"},
    {"ListDailyRewardDay_", "1;2;3;"},
    {"ListScienceCoinData", Nodes("1,1,2;2,1,1;")},
    {"ScienceCoinAttribute", Bonuses("1,0.2", "0.9")},
    {"SelectExploreListData", "7,0,0,|12,3600,1,0_0_300_0&2_2002_1_2&|0,0,0,1_0_20_0&|"},
};

class SavedRecord : public SmallWorld {
 protected:
  // Starts a new process on the texts, and gives what it saves of them.
  Texts LoadAndSave(const Texts& texts) {
    // An empty file first, so that nothing from an earlier round can stand in for a missing key.
    devices.preference_file = {};
    for (const auto& [key, text] : texts) devices.preference_file.stored[key] = text;
    Restart();
    Load();
    // The loaded texts are deleted so that whatever is read back below must have been written by
    // the save. Gold stays and is written again by the SetGold() below.
    for (const auto& [key, text] : texts) {
      if (!key.starts_with("PlayerInfo_Gold")) TheEngine().Prefs().Delete(key);
    }
    Player().SetGold(Player().Gold());
    Player().SaveCollections();
    Texts saved;
    for (const auto& [key, text] : texts) saved[key] = prefs::GetString(key);
    return saved;
  }

  // Uses everything that was loaded, as the screens would.
  static void Play() {
    OpenLayers(1);
    StartSkill(kLift, SkillType::WorkerAbility);
    for (const int card : {7, 8, 9, 10}) Player().AddRoleCard(card, 3);
    for (ScienceCoinData& node : Player().listScienceCoinData) {
      // A failed ASSERT leaves only this function; the calling test goes on with the failure
      // recorded.
      ASSERT_NE(node.GetNowDataTempByLevel(), nullptr);
      node.AddAttribute();
    }
    for (const int booster : {3001, 3003}) Player().UseStrengthenItem(booster);
    // A running expedition is put at its end, so that EndExplore() has a finished one to deal
    // with.
    if (ExploreData* const running = Player().NowExploreData()) running->SetTime(0);
    Player().EndExplore();
    Player().AddReward(RewardType::Gold, 0, 60, false);
    NumericalFormula::GetMaxLevelUp(1, kLift);
  }
};

TEST_F(SavedRecord, ARichGameRoundTripsUnchanged) {
  EXPECT_EQ(LoadAndSave(kRichGame), kRichGame);
  // The copy of the starting file is kept only when something in it could not be read, as the
  // damaged cases below show.
  EXPECT_FALSE(devices.preference_file.start_copy_kept);
}

TEST_F(SavedRecord, AnUnreadableEntryIsReportedAndFallsBackAlone) {
  struct Case {
    const char* key;
    std::string stored;
    std::string loaded;
  };
  // The damaged card is placed before or after these, which must come back unchanged and in the
  // same order.
  const std::string other_cards = "8;0;0;0;0|9;4;4;4;1|10;1;2;1;1|";
  // In the chest case 2003 has no row, 2002 has no count and 2001 has a negative one, so these
  // three go and the later 2001 with 12 stays. A card level of 9 becomes the top level 4, and a
  // comma in place of a decimal point makes the factor fall back to 1.
  const Case cases[] = {
      {"PlayerInfo_Gold_1_", "NaN", "10"},
      {"PlayerInfo_BoxItem_", "2004,1;2003,5;2002;2001,-1;2001,12;", "2004,1;2001,12;"},
      {"PlayerInfo_StrengthenItem_", "3003,99999999999;3001,1;", "3001,1;"},
      {"PlayerInfo_UseStrengthenItem_", "1000,-10;4,55;", "4,55;"},
      {"PlayerInfo_ListRoleCard_", other_cards + "7;2;3|", other_cards + "7;0;0;0;0|"},
      {"PlayerInfo_ListRoleCard_", "7;x;3;2;1|" + other_cards, "7;0;3;2;1|" + other_cards},
      {"PlayerInfo_ListRoleCard_", "7;2;3;9;1|" + other_cards, "7;2;4;4;1|" + other_cards},
      {"ListDailyRewardDay_", "1;two;3;", "1;2;3;"},
      {"ListScienceCoinData", Nodes("1,1,7;99,1,1;2,1,x;"), Nodes("1,1,2;2,1,0;")},
      {"ListScienceCoinData", Nodes("1,1,2;2,1,1,0;"), Nodes("1,1,2;") + "2,0,0;"},
      {"ScienceCoinAttribute", Bonuses("1,inf", "0.9"), Bonuses("1,0", "0.9")},
      {"ScienceCoinAttribute", Bonuses("1,0.2", "0,9"), Bonuses("1,0.2", "1")},
      {"SelectExploreListData", "99,0,0,|7,0,0|12,5,1,0_0&2_9_1_2&1_0_20_0&|", "12,5,1,1_0_20_0&|"},
      // Seconds that cannot be read never end a started expedition early.
      {"SelectExploreListData", "12,abc,1,0_0_300_0&|7,x,0,|12,-5,1,|",
       "12,3600,1,0_0_300_0&|7,0,0,|12,3600,1,|"},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.stored);
    Texts stored = kRichGame;
    Texts expected = kRichGame;
    // A single text is damaged per case, and the comparison covers all of them, so a fallback that
    // reached another key would show.
    stored[damage.key] = damage.stored;
    expected[damage.key] = damage.loaded;
    EXPECT_EQ(LoadAndSave(stored), expected);
    EXPECT_TRUE(devices.preference_file.start_copy_kept);
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr(damage.key)));
  }
}

TEST_F(SavedRecord, APrestigeCountWithoutAStepBecomesTheNearest) {
  // The table knows steps 0 and 1 for each site, so 40 becomes 1 and -1 becomes 0, with one
  // problem reported for each.
  prefs::SetData("PlayerInfo_ResetGameCount_1_1_", 40);
  prefs::SetData("PlayerInfo_ResetGameCount_1_2_", -1);
  Load();
  EXPECT_EQ(Player().ResetGameCount(), 1);
  EXPECT_EQ(Player().GetResetGameCount(2), 0);
  EXPECT_THAT(TakeProblems(), SizeIs(2));
}

// Cuts the text short, or replaces a few of its characters with something awkward.
std::string Mutated(std::string text, Random& random) {
  constexpr std::array kPieces = {"",  ";",   ",",  "|",    "&",    "_",          "-",          "0",
                                  "9", "nan", "-1", "\xff", "3E38", "2147483647", "-2147483648"};
  const int at = random.Int(0, static_cast<int>(text.size()));
  // About one text in eight is cut short.
  if (random.Int(0, 8) == 0) return text.substr(0, at);
  // Between 0 and 3 characters are replaced: 0 turns this into an insertion, and the empty piece
  // makes it a deletion.
  return text.replace(at, random.Int(0, 4), kPieces[random.Int(0, kPieces.size())]);
}

TEST_F(SavedRecord, MutatedTextsLoadIntoAPlayableGameThatSavesSoundly) {
  constexpr int kGames = 150;
  // The seed is fixed, so a failing game comes up again on the next run, and the trace prints its
  // texts.
  SeededRandom random(3);
  for (int game = 0; game < kGames; ++game) {
    Texts damaged = kRichGame;
    for (auto& [key, text] : damaged) text = Mutated(Mutated(text, random), random);
    SCOPED_TRACE(testing::PrintToString(damaged));
    const Texts mended = LoadAndSave(damaged);
    // Playing comes after the save, so its changes are not part of the mended texts.
    Play();
    // Problems from the damaged load and from playing are dropped here, otherwise the check for
    // none below would count them.
    TakeProblems();

    // Mending has to be finished after one round: its result must load without a report and save
    // as the same text.
    ASSERT_EQ(LoadAndSave(mended), mended);
    ASSERT_THAT(TakeProblems(), IsEmpty());
  }
}

}  // namespace
}  // namespace deepworks::test

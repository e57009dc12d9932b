/*
 * Raises research nodes one level at a time and checks the bonuses they leave in the player's
 * saved attribute text. Nodes are reached by effect, and the fixture's tables give each effect one
 * node with two steps of 0.1 for sites 1 and 3 and actors 0 and 2. The expected texts follow from
 * those rows.
 */
#include "economy/small_world.h"

namespace deepworks::test {
namespace {

using Kind = ScienceCoinActionType;

class ResearchNodes : public SmallWorld {
 protected:
  // Node ids start at 1 while kinds start at 0, which is why one is added.
  static ScienceCoinData& NodeOf(Kind kind) {
    return *Player().GetScienceCoinDataByID(static_cast<int>(kind) + 1);
  }
  static void Raise(Kind kind) { NodeOf(kind).SetLevel(NodeOf(kind).Level() + 1); }

  // The fields of the saved bonus text.
  static std::vector<std::string> Bonuses() {
    // The text in the preferences is only as fresh as the last save, so the bonuses are written
    // out before they are read.
    Player().ScienceCoinAttribute.SaveData();
    const std::string text = prefs::GetString(prefs::ScienceCoinAttribute);
    const std::vector fields = Split(text, ';');
    return {fields.begin(), fields.end()};
  }
};

TEST_F(ResearchNodes, EachKindChangesItsOwnBonusAndNoOther) {
  // Additive bonuses start at 0 and become 0.1, factors start at 1 and become 1.1 or 0.9. Site 2
  // and actor 1 are not named in the rows and must stay as they were.
  const std::string sites = "4,0|5,0|6,0|7,0|8,0|9,0|10,0|11,0|12,0|13,0|14,0|15,0|";
  const std::string plain = "0,1|1,1|2,1|";
  const std::string up = "0,1.1|1,1|2,1.1|";
  const std::string down = "0,0.9|1,1|2,0.9|";
  // Before and after a step, in the order of the kinds, which is also that of the fields.
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"1,0|2,0|3,0|" + sites, "1,0.1|2,0|3,0.1|" + sites},
      {"1", "0.9"},
      {"1", "0.9"},
      {"1", "1.1"},
      {"1", "1"},
      {"1", "1.1"},
      {"1", "0.9"},
      {"0", "0.1"},
      {plain, up},
      {plain, up},
      {plain, up},
      {plain, up},
      {plain, down},
      {"1", "0.9"},
      {plain, down},
  };
  std::vector<std::string> expected;
  for (const auto& [before, after] : fields) expected.push_back(before);
  // The text ends in a semicolon, so splitting it leaves one empty field at the end.
  expected.emplace_back();
  ASSERT_EQ(Bonuses(), expected);

  // Earlier kinds stay raised, so each pass compares the whole text and catches a step that spills
  // into another field.
  for (int kind = 0; kind < std::ssize(fields); ++kind) {
    Raise(Kind{kind});
    expected[kind] = fields[kind].second;
    ASSERT_EQ(Bonuses(), expected) << "kind " << kind;
  }
  // Loading must restore the bonuses without applying the nodes' steps a second time.
  ComeBackAfter(0);
  EXPECT_EQ(Bonuses(), expected);
}

TEST_F(ResearchNodes, OnlyAStepOfOneLevelGivesABonus) {
  Heard unlocks(EventNameList::OnScienceCoinUnlock);
  ScienceCoinData& node = NodeOf(Kind::OffLineRewardGold);
  EXPECT_EQ(node.GetLastDataTempLevel(), nullptr);
  // The jump from 0 to 2 unlocks the node but adds no bonus, and the step back to 1 takes nothing
  // off. Only 1 to 2 below gives the 0.1.
  node.SetLevel(2);
  EXPECT_EQ(node.GetSaveStr(), "8,1,2;");
  EXPECT_EQ(node.GetNextDataTempLevel(), nullptr);
  node.SetLevel(1);
  EXPECT_EQ(Player().ScienceCoinAttribute.OffLineRewardGold, 0);
  node.SetLevel(2);
  EXPECT_EQ(Player().ScienceCoinAttribute.OffLineRewardGold, 0.1f);
  EXPECT_EQ(unlocks.count, 1);
}

TEST_F(ResearchNodes, ADoubleIncomeStepAddsAWholeGrant) {
  Raise(Kind::DoubleVideoTime);
  // The step adds 14400 * 1.1 = 15840 to the grant instead of replacing it, and the next adds
  // 14400 * 1.2 = 17280.
  EXPECT_EQ(Player().AddDoubleIncomeTimeValue(), 14400 + 15840);
  Raise(Kind::DoubleVideoTime);
  EXPECT_EQ(Player().AddDoubleIncomeTimeValue(), 14400 + 15840 + 17280);
  Raise(Kind::DoubleVideoMaxTime);
  EXPECT_EQ(Player().MaxDoubleIncomeTime(), 72000 + 79200);
}

TEST_F(ResearchNodes, AResetRefundsTheCoinsAndLeavesDoubleIncomeRaised) {
  const std::vector untouched = Bonuses();
  for (const Kind kind : {Kind::MineIncome, Kind::DoubleVideoTime, Kind::DoubleVideoIncome}) {
    Raise(kind);
  }
  Player().AddScienceCoin(1, 4);
  Player().AddConsumeScienceCoin(1, 30);
  Player().AddConsumeScienceCoin(3, 7);
  ComeBackAfter(0);

  Player().ResetScienceCoin();
  EXPECT_EQ(NodeOf(Kind::MineIncome).GetSaveStr(), "1,0,0;");
  EXPECT_EQ(Bonuses(), untouched);
  // The reset clears the attribute text, but the multiple keeps its 0.1 and the grant its extra
  // 15840 seconds.
  EXPECT_EQ(Player().IncomeMultiple(), 2.1f);
  EXPECT_EQ(Player().AddDoubleIncomeTimeValue(), 30240);

  Player().ResetScienceCoin();
  // 4 held + 30 spent = 34. The second reset finds nothing left to refund.
  EXPECT_EQ(Player().ScienceCoin(), 34) << "refunded once";
  EXPECT_EQ(Player().GetScienceCoin(3), 7);
}

}  // namespace
}  // namespace deepworks::test

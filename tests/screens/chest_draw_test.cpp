// The draw of a chest's cards, on small decks.
#include "screens/shop/chests/chest_draw.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

namespace deepworks::test {
namespace {

using enum GradeType;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Three Normal cards but only one Rare and one Epic, so several picks of these two grades must
// give copies of the same card.
constexpr DeckCard kDeck[] = {{1, Normal}, {2, Normal}, {3, Normal}, {11, Rare}, {21, Epic}};

class ChestDrawTest : public testing::Test {
 protected:
  // Gives card and number of copies as pairs, in the order of the draw, so that tests can compare
  // the order as well.
  std::vector<std::pair<int, int>> Draw(const std::vector<BoxOdds>& odds, int cards, int cells) {
    const ChestCards drawn = DrawChest({odds, cards, cells}, kDeck, random_);
    return {drawn.begin(), drawn.end()};
  }

 private:
  // A fixed seed gives every test the same sequence on each run.
  SeededRandom random_{1};
};

TEST_F(ChestDrawTest, WeightsAreHundredthsInSinglePrecision) {
  // The count is not simply a hundred times the weight: 0.3 and 0.6 give one more, 0.07 does not.
  // Zero and negative weights give no entries.
  for (const auto& [probability, entries] :
       {std::pair{0.3f, 31}, {0.6f, 61}, {0.07f, 7}, {0.0f, 0}, {-0.5f, 0}}) {
    EXPECT_EQ(PoolEntries(probability), entries) << probability;
  }
}

TEST_F(ChestDrawTest, NoCardRepeatsWhileItsGradeHasOthers) {
  // Later rounds go on with the same generator, so fifty different draws are tried.
  for (int round = 0; round < 50; ++round) {
    EXPECT_THAT(Draw({{1, Normal, 3}}, 3, 9),
                UnorderedElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 1)));
  }
}

TEST_F(ChestDrawTest, TheMergeKeepsCopiesInTheirGradeAndEndsWithTooFewCells) {
  // One cell is too few for three grades, yet each keeps its own: 7 + 2 + 1 copies make the ten
  // cards. The entry with weight 0 adds none.
  EXPECT_THAT(Draw({{0, Epic, 0}, {1, Normal, 7}, {1, Rare, 2}, {1, Epic, 1}}, 10, 1),
              ElementsAre(Pair(21, 1), Pair(testing::Le(3), 7), Pair(11, 2)));
}

TEST_F(ChestDrawTest, WhatTheTablesCannotSupplyIsLoggedAndLeftOut) {
  CapturedLog log;
  // Two of five cards are guaranteed, and no odds are left for the other three.
  EXPECT_THAT(Draw({{1, Rare, 2}}, 5, 9), ElementsAre(Pair(11, 2)));
  EXPECT_THAT(log.lines, SizeIs(6)) << "two lines for each of three draws";
  // The deck has no Legend card, which costs one more line and leaves the Rare one in place.
  EXPECT_THAT(Draw({{1, Legend, 1}, {1, Rare, 1}}, 2, 9), ElementsAre(Pair(11, 1)));
  EXPECT_THAT(log.lines, SizeIs(7));
}

}  // namespace
}  // namespace deepworks::test

/*
 * Draws a chest in three steps: how many cards of each grade, which cards those are, and then
 * merges until the different cards fit the cells. Each grade has its own Pile, and merging stays
 * within a pile, so the number of copies per grade survives it. Nothing is kept between calls, and
 * all chance comes from the Random passed in.
 */
#include "screens/shop/chests/chest_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace deepworks {
namespace {

constexpr float kCertain = 1;
constexpr float kHundredths = 100;

// The different cards that were drawn of one grade, in the order of their first copies.
struct Pile {
  struct Card {
    int id;
    int copies;
  };
  std::vector<Card> cards;

  // A card that is alone in its grade has nothing to be merged into.
  int Mergeable() const { return cards.size() > 1 ? static_cast<int>(cards.size()) : 0; }
};

// The result is used directly as an index, so the upper bound is exclusive.
int AnyIndex(const auto& list, Random& random) {
  return random.Int(0, static_cast<int>(list.size()));
}

template <typename T>
T Take(std::vector<T>& list, int index) {
  // The element is copied out first, because erase moves the later ones down over it.
  const T taken = list[index];
  list.erase(list.begin() + index);
  return taken;
}

OrderedMap<GradeType, int> DrawGrades(const ChestRules& chest, Random& random) {
  OrderedMap<GradeType, int> tally;
  std::vector<GradeType> pool;
  int drawn = 0;
  for (const BoxOdds& entry : chest.odds) {
    // This creates the entry even if the grade ends with no cards, which fixes the order of the
    // grades.
    int& count = tally[entry.cardType];
    if (entry.probability == kCertain) {
      count += entry.num;
      drawn += entry.num;
    } else {
      // Each hundredth is one entry: 0.5 and 0.25 give 50 and 25, so the first grade comes up two
      // times in three. The weights need not add up to 100.
      pool.insert(pool.end(), PoolEntries(entry.probability), entry.cardType);
    }
  }
  // Certain cards count towards the total. With a card_count of 10 and 3 certain cards, 7 are
  // drawn from the pool.
  for (; drawn < chest.card_count; ++drawn) {
    const int index = AnyIndex(pool, random);
    if (pool.empty()) {
      LogError("A chest has no odds to draw a card by");
      LogError("{}            {}", pool.size(), index);
    } else {
      ++tally[pool[index]];
    }
  }
  return tally;
}

// No card comes twice until every card of the grade has come once.
Pile DrawPile(GradeType grade, int count, std::span<const DeckCard> deck, Random& random) {
  std::vector<int> remaining;
  for (const DeckCard& card : deck) {
    if (card.grade == grade) remaining.push_back(card.id);
  }
  if (remaining.empty() && count > 0) {
    LogError("A chest holds cards of grade {}, and there are none", static_cast<int>(grade));
    return {};
  }
  Pile pile;
  for (int drawn = 0; drawn < count; ++drawn) {
    // With 3 cards in the grade and a count of 5, the first three draws take each card once and
    // the last two add copies.
    if (remaining.empty()) {
      ++pile.cards[AnyIndex(pile.cards, random)].copies;
    } else {
      pile.cards.push_back({Take(remaining, AnyIndex(remaining, random)), 1});
    }
  }
  return pile;
}

// Folds any one card into another of its grade, if there is such a pair.
void MergeOnce(std::vector<Pile>& piles, Random& random) {
  int candidates = 0;
  for (const Pile& pile : piles) candidates += pile.Mergeable();
  int index = random.Int(0, candidates);
  for (Pile& pile : piles) {
    // The index runs through the piles as if they were one list. With 3, 0 and 2 mergeable cards,
    // index 4 becomes 1 in the third pile and picks its second card.
    if (index < pile.Mergeable()) {
      // The card leaves the pile before its target is chosen, so it cannot be folded into itself.
      // At least one card remains.
      const int copies = Take(pile.cards, index).copies;
      pile.cards[AnyIndex(pile.cards, random)].copies += copies;
      return;
    }
    index -= pile.Mergeable();
  }
}

}  // namespace

int PoolEntries(float probability) {
  return std::max(0, static_cast<int>(std::ceil(probability * kHundredths)));
}

ChestCards DrawChest(const ChestRules& chest, std::span<const DeckCard> deck, Random& random) {
  std::vector<Pile> piles;
  int different = 0;
  for (const auto& [grade, count] : DrawGrades(chest, random)) {
    piles.push_back(DrawPile(grade, count, deck, random));
    different += static_cast<int>(piles.back().cards.size());
  }
  // The counter falls even when no pair is left, so the loop ends and the result may then exceed
  // cell_count.
  for (; different > chest.cell_count; --different) MergeOnce(piles, random);

  ChestCards result;
  for (const Pile& pile : piles) {
    for (const auto& [id, copies] : pile.cards) result[id] = copies;
  }
  return result;
}

}  // namespace deepworks

// Which role cards come out of a chest.
#pragma once

#include <span>

#include "data/cells.h"
#include "data/ordered_map.h"
#include "data/types.h"
#include "engine/device/random.h"
#include "framework/prelude.h"

namespace deepworks {

struct ChestRules {
  // A probability of 1 gives `num` cards for certain. The others share the rest of `card_count`.
  std::span<const BoxOdds> odds;
  int card_count = 0;
  // The most different cards. Only cards of one grade are merged, so each grade may keep one.
  int cell_count = 0;
};

struct DeckCard {
  int id = 0;
  GradeType grade = GradeType::Normal;
};

// Card id to copies.
using ChestCards = OrderedMap<int, int>;

// A probability's weight: its hundredths in single precision, rounded up, so that 0.3 weighs 31.
int PoolEntries(float probability);

// The cards come grade by grade, in the order in which the odds first name the grades. What the
// odds or the deck cannot supply is logged and left out.
ChestCards DrawChest(const ChestRules& chest, std::span<const DeckCard> deck, Random& random);

}  // namespace deepworks

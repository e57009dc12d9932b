// The forms of the table cells that hold a number or a list as text. The data modules read cells
// with these, and the packer checks them with the same.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/types.h"

namespace deepworks {

// One reward of a store offer.
struct OfferReward {
  int itemId = 0;
  RewardType rewardType = RewardType::Gold;
  int num = 0;
  // The height of the reward's row on the offer's screen.
  float height = 0;
};

// One line of a chest's odds. A probability of exactly 1 guarantees `num` cards.
struct BoxOdds {
  float probability = 0;
  GradeType cardType = GradeType::Normal;
  int num = 0;
};

// A reward that an expedition may draw. `ItemType` is the number of a `RewardType`.
struct WeightedReward {
  int ItemType = 0;
  int ItemID = 0;
  int Weight = 0;
  int MinNum = 0;
  int MaxNum = 0;
};

// A card's id and a number of copies.
using CardCopies = std::pair<int, int>;

// The number of a `RewardType`, an item id and a count.
using RewardTriple = std::array<int, 3>;

// Each gives nothing for a malformed cell. docs/tables.md shows the forms.
std::optional<double> ParseNumberText(std::string_view cell);
std::optional<std::vector<int>> ParseIntegers(std::string_view cell);
std::optional<std::vector<OfferReward>> ParseOfferRewards(std::string_view cell);
std::optional<std::vector<BoxOdds>> ParseBoxOdds(std::string_view cell);
std::optional<std::vector<CardCopies>> ParseCardCopies(std::string_view cell);
std::optional<std::vector<RewardTriple>> ParseRewardTriples(std::string_view cell);
std::optional<std::vector<WeightedReward>> ParseWeightedRewards(std::string_view cell);
std::optional<std::vector<std::vector<WeightedReward>>> ParseWeightedGroups(std::string_view cell);

// One day of `GameConfigs::DailyBoxRewardArray`: triples separated by ";".
std::optional<std::vector<RewardTriple>> ParseRewardSteps(std::string_view day);

}  // namespace deepworks

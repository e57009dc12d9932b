/*
 * Turns the text of a table cell into a number or a list. The list parsers cut a cell at its outer
 * separator and give the pieces to `ParseEach` with a parser for one piece, which cuts again at
 * commas and reads the fields through `ParseField`. Failure travels up as an empty optional, so a
 * malformed entry voids the whole cell instead of shortening the list. An empty cell is well
 * formed for the list parsers and gives an empty list.
 */
#include "data/cells.h"

#include <algorithm>
#include <tuple>

#include "engine/core/strings.h"

namespace deepworks {
namespace {

using Pieces = std::vector<std::string_view>;

template <typename Number>
std::optional<Number> ParseField(std::string_view field) {
  return engine::ParseNumber<Number>(engine::Trim(field));
}

// Dropping empty pieces makes a doubled or trailing separator harmless: "1,2," gives the pieces
// "1" and "2".
Pieces FilledPieces(std::string_view text, char separator) {
  Pieces pieces = engine::Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

// The value of every piece, or nothing when one of them is malformed.
template <typename Value>
std::optional<std::vector<Value>> ParseEach(const Pieces& pieces,
                                            std::optional<Value> (*parse)(std::string_view)) {
  std::vector<Value> values;
  values.reserve(pieces.size());
  for (const std::string_view piece : pieces) {
    std::optional<Value> value = parse(piece);
    if (!value) return std::nullopt;
    values.push_back(*std::move(value));
  }
  return values;
}

// The first fields of an entry, as integers. Further fields are ignored.
template <std::size_t kCount>
std::optional<std::array<int, kCount>> ParseFields(std::string_view entry) {
  const Pieces fields = engine::Split(entry, ',');
  // For three fields, "7,5" is malformed, while "7,5,2,9" gives 7, 5 and 2.
  if (fields.size() < kCount) return std::nullopt;
  std::array<int, kCount> numbers{};
  for (std::size_t i = 0; i < kCount; ++i) {
    const std::optional<int> number = ParseField<int>(fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

std::optional<OfferReward> ParseOfferReward(std::string_view entry) {
  const auto fields = ParseFields<4>(entry);
  if (!fields) return std::nullopt;
  const auto [item, kind, count, height] = *fields;
  return OfferReward{item, RewardType{kind}, count, static_cast<float>(height)};
}

// The probability is a fraction, so it is cut off before `ParseFields`, which reads integers only.
// In "0.25,3,10" the comma is at 4: "0.25" is the probability and "3,10" gives grade 3 and count
// 10. The entry must contain a comma, which the filter in `ParseBoxOdds` ensures.
std::optional<BoxOdds> ParseOddsLine(std::string_view entry) {
  const std::size_t comma = entry.find(',');
  const auto probability = ParseField<float>(entry.substr(0, comma));
  const auto fields = ParseFields<2>(entry.substr(comma + 1));
  if (!probability || !fields) return std::nullopt;
  const auto [grade, count] = *fields;
  return BoxOdds{*probability, GradeType{grade}, count};
}

std::optional<CardCopies> ParseCardEntry(std::string_view entry) {
  const auto fields = ParseFields<2>(entry);
  if (!fields) return std::nullopt;
  return std::make_from_tuple<CardCopies>(*fields);
}

std::optional<WeightedReward> ParseWeightedReward(std::string_view entry) {
  const auto fields = ParseFields<5>(entry);
  if (!fields) return std::nullopt;
  const auto [kind, item, weight, least, most] = *fields;
  return WeightedReward{kind, item, weight, least, most};
}

// Empty pieces are not dropped here, unlike at the outer level: one has fewer than five fields and
// so voids the group, and with it the cell.
std::optional<std::vector<WeightedReward>> ParseWeightedGroup(std::string_view group) {
  return ParseEach(engine::Split(group, ';'), ParseWeightedReward);
}

}  // namespace

std::optional<double> ParseNumberText(std::string_view cell) { return ParseField<double>(cell); }

std::optional<std::vector<int>> ParseIntegers(std::string_view cell) {
  return ParseEach(FilledPieces(cell, ','), ParseField<int>);
}

std::optional<std::vector<OfferReward>> ParseOfferRewards(std::string_view cell) {
  return ParseEach(FilledPieces(cell, ';'), ParseOfferReward);
}

std::optional<std::vector<BoxOdds>> ParseBoxOdds(std::string_view cell) {
  // A piece of another length is skipped without failing the cell, but a three-field piece with an
  // unreadable number still voids it.
  Pieces lines = engine::Split(cell, ';');
  // Only a piece of exactly three fields is a line.
  std::erase_if(lines, [](std::string_view line) { return std::ranges::count(line, ',') != 2; });
  return ParseEach(lines, ParseOddsLine);
}

std::optional<std::vector<CardCopies>> ParseCardCopies(std::string_view cell) {
  return ParseEach(FilledPieces(cell, ';'), ParseCardEntry);
}

std::optional<std::vector<RewardTriple>> ParseRewardTriples(std::string_view cell) {
  return ParseEach(FilledPieces(cell, '|'), ParseFields<3>);
}

std::optional<std::vector<WeightedReward>> ParseWeightedRewards(std::string_view cell) {
  return ParseEach(FilledPieces(cell, ';'), ParseWeightedReward);
}

// Three levels nest: "|" parts groups, ";" parts a group's entries and "," their fields.
// "1,2,3,4,5;1,3,3,4,5|2,0,1,1,1" gives a group of two rewards and a group of one.
std::optional<std::vector<std::vector<WeightedReward>>> ParseWeightedGroups(std::string_view cell) {
  return ParseEach(FilledPieces(cell, '|'), ParseWeightedGroup);
}

std::optional<std::vector<RewardTriple>> ParseRewardSteps(std::string_view day) {
  return ParseEach(FilledPieces(day, ';'), ParseFields<3>);
}

}  // namespace deepworks

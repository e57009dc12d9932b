// Every form of text cell, read from the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/cells.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view cell(reinterpret_cast<const char*>(data), size);
  using namespace deepworks;
  // The results are dropped: a parser fails here only by crashing, throwing out of the function or
  // tripping a sanitizer, so refusing malformed text counts as a pass.
  ParseNumberText(cell);
  ParseIntegers(cell);
  ParseOfferRewards(cell);
  ParseBoxOdds(cell);
  ParseCardCopies(cell);
  ParseRewardTriples(cell);
  ParseWeightedRewards(cell);
  ParseWeightedGroups(cell);
  ParseRewardSteps(cell);
  return 0;
}

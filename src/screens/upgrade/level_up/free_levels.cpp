/*
 * Draws how many levels a video gives. Diggers draw from one of two weighted lists, the lift and
 * the storehouse from the configured range that holds their level.
 */
#include "screens/upgrade/level_up/free_levels.h"

#include <vector>

#include "economy/game_configs.h"
#include "framework/game_tools.h"
#include "framework/saturate.h"

namespace deepworks {
namespace {

// As the end of a range of levels.
constexpr int kLastLevel = -1;

int DrawForHauler(int level, int max_level) {
  // Both ends are exclusive: a range of 10 to 50 takes levels 11 to 49. The draw excludes its
  // upper bound, hence the one added to it.
  for (const auto& [levels, counts] : GameConfigs::Instance().DicVideoLevelUp) {
    const int end = levels[1] == kLastLevel ? max_level : levels[1];
    if (levels[0] < level && level < end)
      return GameTools::GetRandomForInt(counts[0], SaturatingAdd(counts[1], 1));
  }
  return 0;
}

// Puts each count in as often as its weight says: counts 1 and 2 with weights 3 and 1 give the
// lots 1, 1, 1, 2. The weights must be at least as many as the counts, and not all 0, or `at`
// throws.
int DrawForDiggers(bool is_deepest) {
  const GameConfigs& configs = GameConfigs::Instance();
  const auto& counts = is_deepest ? configs.MineVideoMaxLevelUp : configs.MineVideoMinLevelUp;
  std::vector<int> lots;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    lots.insert(lots.end(), GameConfigs::MineVideoLevelUpWeight.at(i), counts[i]);
  }
  lots = GameTools::RandomList(lots);
  return lots.at(GameTools::GetRandomForInt(0, static_cast<int>(lots.size())));
}

}  // namespace

int DrawFreeLevels(const VideoLevelUpOffer& offer, int level, int max_level) {
  return offer.place.actor == ActorType::MiningArea ? DrawForDiggers(offer.slot == 0)
                                                    : DrawForHauler(level, max_level);
}

}  // namespace deepworks

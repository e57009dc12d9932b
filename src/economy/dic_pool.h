// A cache of level prices and abilities by site, actor, layer and level. The formulas are cheap
// enough to do without it, so the game only ever empties it.
#pragma once

#include <map>

#include "data/types.h"
#include "framework/game_tools.h"

namespace deepworks {

struct DicPool {
  using Pool = std::map<int, std::map<ActorType, std::map<int, std::map<int, double>>>>;

  static constexpr double kUnknown = -1;
  static constexpr int kCurrentMine = -1;

  // Each makes sure of the entry, which starts as kUnknown.
  void InitLevelUpSpendForPool(int mine_id, ActorType type, int layer, int level) {
    Entry(DicLevelUpSpendPool, mine_id, type, layer, level);
  }
  void InitWorkerAbilityForPool(int mine_id, ActorType type, int layer, int level) {
    Entry(DicWorkerAbilityPool, mine_id, type, layer, level);
  }

  double GetWorkerAbilityForPool(int mine_id, ActorType type, int layer, int level) {
    return Entry(DicWorkerAbilityPool, mine_id, type, layer, level);
  }
  void SetWorkerAbilityForPool(int mine_id, ActorType type, int layer, int level, double ability) {
    Entry(DicWorkerAbilityPool, mine_id, type, layer, level) = ability;
  }

  Pool DicLevelUpSpendPool;
  Pool DicWorkerAbilityPool;

 private:
  static double& Entry(Pool& pool, int mine_id, ActorType type, int layer, int level) {
    if (mine_id == kCurrentMine) mine_id = GameTools::NowMineId();
    return pool[mine_id][type][layer].try_emplace(level, kUnknown).first->second;
  }
};

}  // namespace deepworks

// The stats that the level-up screen compares for each kind of actor.
#pragma once

#include <vector>

#include "screens/upgrade/level_up/level_up_item_value.h"

namespace deepworks {

// The rows of a workplace of the current site, from the top, for a rise from `level` to `target`.
std::vector<LevelUpItemValue::LevelUpItemValueData> StatRows(Workplace place, int level,
                                                             int target);

}  // namespace deepworks

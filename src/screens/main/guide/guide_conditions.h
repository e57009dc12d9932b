// The moments at which a tap is worth pointing at, by the names that the guide's catalogue uses.
#pragma once

#include "engine/markup/properties.h"
#include "framework/prelude.h"

namespace deepworks {

enum class GuideCondition {
  kAlways,
  // The actor has no manager, stands still, and has something to do.
  kDiggersWait,
  kLiftWaits,
  kStorehouseWaits,
  // The first layer's next level can be paid, and leads to managers or to the second layer.
  kLevelDue,
  // The actor has no manager, and one can be paid.
  kDiggerManagerDue,
  kLiftManagerDue,
  kStorehouseManagerDue,
  // The manager screen was last opened for that actor.
  kHiringDiggers,
  kHiringLift,
  kHiringStorehouse,
  // The level-up screen was last opened for the first layer.
  kLevellingDiggers,
};

inline constexpr Choice<GuideCondition> kGuideConditionNames[] = {
    {"diggers-wait", GuideCondition::kDiggersWait},
    {"lift-waits", GuideCondition::kLiftWaits},
    {"storehouse-waits", GuideCondition::kStorehouseWaits},
    {"level-due", GuideCondition::kLevelDue},
    {"digger-manager-due", GuideCondition::kDiggerManagerDue},
    {"lift-manager-due", GuideCondition::kLiftManagerDue},
    {"storehouse-manager-due", GuideCondition::kStorehouseManagerDue},
    {"hiring-diggers", GuideCondition::kHiringDiggers},
    {"hiring-lift", GuideCondition::kHiringLift},
    {"hiring-storehouse", GuideCondition::kHiringStorehouse},
    {"levelling-diggers", GuideCondition::kLevellingDiggers},
};

bool Holds(GuideCondition condition);

// The player has neither opened a second layer nor completed the step that comes with it.
bool IsBeginner();

}  // namespace deepworks

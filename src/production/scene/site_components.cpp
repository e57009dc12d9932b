/*
 * Lists, group by group, the component classes that a site's templates can use; a further class of
 * this kind joins the list here, along with its header.
 */
#include "production/scene/site_components.h"

#include "engine/scene/template.h"
#include "production/scene/booster_strip.h"
#include "production/scene/elevator_item.h"
#include "production/scene/group_elevator.h"
#include "production/scene/group_obs_item.h"
#include "production/scene/group_warehouse.h"
#include "production/scene/mine_item.h"

namespace deepworks {

void RegisterSiteComponents(ComponentRegistry& registry) {
  registry.Register<MineItem, WorkerItem, GroupObsItem>();
  registry.Register<GroupElevator, ElevatorItem>();
  registry.Register<GroupWarehouse, WarehouseItem, BoosterStrip>();
}

}  // namespace deepworks

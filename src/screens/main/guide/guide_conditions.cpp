/*
 * Answers, from the live game state, whether a named moment of the guide is present. Holds picks a
 * small predicate for the condition, and that reads the actors, the scene's rows and panels, the
 * gold and the stored guide flags afresh on each call, so nothing is cached here and the calls
 * need no order. A row, panel or screen that cannot be found makes its condition false.
 */
#include "screens/main/guide/guide_conditions.h"

#include <algorithm>

#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/view_manager.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "production/scene/elevator_item.h"
#include "production/scene/group_elevator.h"
#include "production/scene/mine_item.h"
#include "production/scene/site_ports.h"
#include "production/scene/warehouse_item.h"
#include "screens/upgrade/level_up/level_up_view.h"
#include "screens/upgrade/managers/administrators_view.h"

namespace deepworks {
namespace {

// The guide teaches on the first layer, which is also the layer of the lift and the storehouse.
constexpr int kFirstLayer = 1;

bool IsManaged(ActorType type) { return GameTools::GetNowActor(type)->AdminAt(kFirstLayer); }

bool CanPay(double price) { return price <= Playerinfo::Instance().Gold(); }

// Whether the workers of that kind below the node all stand still.
template <typename Worker>
bool AreIdle(const Node& node) {
  // With no such worker below the node this is true, since none_of holds for an empty range.
  return std::ranges::none_of(node.Collect<Worker>(), &Worker::IsWorker);
}

bool DiggersWait() {
  const MineItem* row = Port<SiteHost>::Get().GetMineItemByLayer(kFirstLayer);
  // The null check must stay first, because the last operand dereferences the row.
  return row && !IsManaged(ActorType::MiningArea) && AreIdle<WorkerItem>(row->Owner());
}

bool LiftWaits() {
  const GroupElevator* panel = Port<SiteHost>::Get().LiftPanel();
  const Miner* layer = GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(kFirstLayer);
  // A lift with nothing mined below it has no reason to be tapped, so standing still is not
  // enough.
  return panel && !IsManaged(ActorType::ElevatorWorker) && layer->CumulativeMine() > 0 &&
         AreIdle<ElevatorItem>(panel->Owner());
}

// The porters stand beside both panels, under the same parent.
bool StorehouseWaits() {
  const GroupElevator* panel = Port<SiteHost>::Get().LiftPanel();
  return panel && !IsManaged(ActorType::WarehouseWorker) &&
         GameTools::GetNowActor<ElevatorWorker>()->CumulativeLoadValue() > 0 &&
         AreIdle<WarehouseItem>(*panel->Owner().Parent());
}

// Once managers can be hired, the gold goes to them first.
bool IsLevelDue() {
  using PlayerPrefsTools::GetBool;
  // The first flag set and the second not yet set means that the player is saving, and then no
  // level is due however much gold there is.
  const bool saves_for_managers = GetBool(GuideGameState::IsMinerLevelFive()) &&
                                  !GetBool(GuideGameState::IsHaveThreeNowAdmin());
  if (saves_for_managers || GetBool(GuideGameState::IsMinerLevelTen())) return false;
  // The price is asked for the level to be reached: at level 4 it is that of level 5.
  const int next = GameTools::GetNowActor<MiningArea>()->LevelAt(kFirstLayer) + 1;
  return CanPay(NumericalFormula::GetLevelUpSpend(kFirstLayer, next, ActorType::MiningArea));
}

bool IsManagerDue(ActorType type) {
  // Until the hiring step counts as completed the price is not looked at, so a manager is due even
  // without gold.
  const bool is_free = !Guides().CheckGuidePlay(Guide::kHireManager);
  return !IsManaged(type) && (is_free || CanPay(NumericalFormula::GetCreateAdminSpend(type)));
}

template <typename View>
bool IsScreenFor(ActorType type) {
  // Only the place is compared. Whether the screen's controls can be tapped is left to the
  // director's reach test.
  const View* view = ViewManager::Instance().GetView<View>();
  return view && view->Place() == Workplace{type, kFirstLayer};
}

}  // namespace

bool Holds(GuideCondition condition) {
  using enum GuideCondition;
  switch (condition) {
    case kAlways:
      return true;
    case kDiggersWait:
      return DiggersWait();
    case kLiftWaits:
      return LiftWaits();
    case kStorehouseWaits:
      return StorehouseWaits();
    case kLevelDue:
      return IsLevelDue();
    case kDiggerManagerDue:
      return IsManagerDue(ActorType::MiningArea);
    case kLiftManagerDue:
      return IsManagerDue(ActorType::ElevatorWorker);
    case kStorehouseManagerDue:
      return IsManagerDue(ActorType::WarehouseWorker);
    case kHiringDiggers:
      return IsScreenFor<AdministratorsView>(ActorType::MiningArea);
    case kHiringLift:
      return IsScreenFor<AdministratorsView>(ActorType::ElevatorWorker);
    case kHiringStorehouse:
      return IsScreenFor<AdministratorsView>(ActorType::WarehouseWorker);
    case kLevellingDiggers:
      return IsScreenFor<LevelUpView>(ActorType::MiningArea);
  }
  // Only a value outside the enumeration gets here. Having no default label lets a compiler warn
  // of a condition without a case.
  return false;
}

bool IsBeginner() {
  // Either flag alone ends the beginner's time. A step that is missing from the catalogue counts
  // as completed, and so ends it too.
  return !PlayerPrefsTools::GetBool(GuideGameState::GetOpenMinerLayerKey(kFirstLayer + 1)) &&
         !Guides().CheckGuidePlay(Guide::kBuyBooster);
}

}  // namespace deepworks

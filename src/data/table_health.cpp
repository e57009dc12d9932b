/*
 * Decides whether the loaded tables hang together well enough to start a game. Completeness comes
 * first, then unbroken numbering of layers, worker levels, sites and continents, then the links
 * between sites and continents, and last the starter cards. The first check that fails ends the
 * run.
 */
#include "data/table_health.h"

#include <algorithm>

#include "data/data_module_manager.h"
#include "data/fixed_ids.h"
#include "data/local_model.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "data/upgrade_modules.h"
#include "framework/game_tools.h"

namespace deepworks {
namespace {

// Whether there are rows, and the column counts them from 1.
template <typename Module, typename Row>
bool IsNumbered(int Row::*column) {
  int count = 0;
  for (const auto& item : GetDataModule<Module>()->listData) {
    // Rows 1, 2, 3 pass, while 1, 3 fails at the second row, where count is 2. An empty table
    // never enters the loop and fails on the count below.
    if (item.Data.*column != ++count) return false;
  }
  return count > 0;
}

bool IsEverySitePlaced() {
  std::size_t placed = 0;
  for (const MainlandDataItem& continent : GetDataModule<MainlandDataModule>()->listData) {
    for (const MineDataItem* site : continent.ListMine) {
      if (site->MainlandId != continent.Data.ID || site->Data.MineLayer <= 0) return false;
      ++placed;
    }
  }
  // A site that no continent lists is never met in the loop, so only the totals reveal it: 29
  // placed out of 30 gives false.
  return placed == GetDataModule<MineDataModule>()->listData.size() && GameTools::GetNowMine();
}

bool HasStarterCards() {
  return std::ranges::all_of(kStarterCards, [](int id) {
    return GetDataModule<RoleCardDataModule>()->GetDataByID(id) != nullptr;
  });
}

}  // namespace

bool AreTablesPlayable() {
  // This must stay first: the later checks use the modules without testing them for null, and &&
  // keeps them from running when a table is missing.
  return DataModuleManger::Instance().localModelManager->IsComplete() &&
         IsNumbered<MineLayerInfoDataModule>(&MineLayerInfo_Item::Layer) &&
         IsNumbered<MineWorkerDataModule>(&WorkerLevelRow::Level) &&
         IsNumbered<ElevatorWorkerDataModule>(&WorkerLevelRow::Level) &&
         IsNumbered<WarehouseWorkerDataModule>(&WorkerLevelRow::Level) &&
         IsNumbered<MineDataModule>(&Mine_Item::ID) &&
         IsNumbered<MainlandDataModule>(&Mainland_Item::ID) && IsEverySitePlaced() &&
         HasStarterCards();
}

}  // namespace deepworks

// A test fixture with the real tables and the sites of a new game, and no scene.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "support/stage.h"

namespace deepworks::test {

class Sites : public Stage {
 protected:
  Sites() { Load({}); }

  // Rebuilds the sites and continents from these saved texts.
  static void Load(std::string_view sites, std::string_view continents = {}) {
    PlayerPrefsTools::SetData(PlayerPrefsTools::MineData, sites);
    PlayerPrefsTools::SetData(PlayerPrefsTools::MainlandData, continents);
    DataModuleManger::Instance().RegisterDataModule();
  }

  static MineDataModule& Mines() { return *GetDataModule<MineDataModule>(); }
  static MainlandDataModule& Mainlands() { return *GetDataModule<MainlandDataModule>(); }
  static MineDataItem& Site(int id) { return *GameTools::GetMineByID(id); }

  // Of the current site.
  static MiningArea& Diggers() { return *GameTools::GetNowActor<MiningArea>(); }
  static Miner& Layer(int layer) { return *Diggers().GetMinerByLayer(layer); }
  static ElevatorWorker& Lift() { return *GameTools::GetNowActor<ElevatorWorker>(); }
  static WarehouseWorker& Storehouse() { return *GameTools::GetNowActor<WarehouseWorker>(); }

  // The calls to the analytics and the partner since the last asking, without their methods.
  std::vector<std::string> TakeReports() {
    std::vector<std::string> reports = std::exchange(devices.bridge.calls, {});
    for (std::string& report : reports) report.erase(0, report.find(' ') + 1);
    return reports;
  }
};

}  // namespace deepworks::test

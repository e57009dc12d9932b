/*
 * Builds the data modules over a fresh table cache and keeps each in `dmDic_` under its name. A
 * module that is replaced or removed moves to `retired_`, because it still refers to rows of the
 * cache it was built from. `RegisterDataModule` lets go of the retired modules first and of the
 * old cache after them. `SaveData` takes the opposite way and writes the modules' progress to the
 * player's preferences.
 */
#include "data/data_module_manager.h"

#include <utility>

#include "data/language_module.h"
#include "data/local_model.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "data/reward_modules.h"
#include "data/shop_modules.h"
#include "data/upgrade_modules.h"
#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace {

AssetRef<Bytes> LoadTable(const std::string& path) {
  return Engine::Current().Assets().Load<Bytes>(path);
}

}  // namespace

// Constructor and destructor are defined here because the header has `LocalModelManager` only as a
// forward declaration, and deleting it through its `unique_ptr` needs the whole type.
DataModuleManger::DataModuleManger() = default;

DataModuleManger::~DataModuleManger() = default;

void DataModuleManger::RegisterDataModule() {
  // The old modules refer to these rows until the last of them is gone.
  const auto old_tables =
      std::exchange(localModelManager, std::make_unique<LocalModelManager>(LoadTable));
  LocalModelManager& tables = *localModelManager;

  // The sites look up the first five modules while they are built.
  Register(std::make_unique<MineLayerInfoDataModule>(tables));
  Register(std::make_unique<ElevatorWorkerDataModule>(tables));
  Register(std::make_unique<MineWorkerDataModule>(tables));
  Register(std::make_unique<WarehouseWorkerDataModule>(tables));
  Register(std::make_unique<AdministratorsDataModule>(tables));
  Register(std::make_unique<MineDataModule>(
      tables, PlayerPrefsTools::GetString(PlayerPrefsTools::MineData)));
  // The continents are built on the registered site module, which is dereferenced without a null
  // check, so `MineDataModule` must be registered before this.
  Register(std::make_unique<MainlandDataModule>(
      tables, PlayerPrefsTools::GetString(PlayerPrefsTools::MainlandData),
      *GetDataModule<MineDataModule>()));
  Register(std::make_unique<ResetGameDataModule>(tables));
  Register(std::make_unique<ShopDataModule>(tables));
  Register(std::make_unique<StrengthenItemDataModule>(tables));
  Register(std::make_unique<RoleCardDataModule>(tables));
  Register(std::make_unique<BoxItemDataModule>(tables));
  Register(std::make_unique<ItemDataModule>(tables));
  Register(std::make_unique<RoleCardLevelDataModule>(tables));
  Register(std::make_unique<BoxItemResultDataModule>(tables));
  Register(std::make_unique<DailyRewardDataModule>(tables));
  Register(std::make_unique<ScienceCoinDataModule>(tables));
  Register(std::make_unique<ShopConfigModule>(tables));
  Register(std::make_unique<ExploreDataModule>(tables));
  Register(std::make_unique<LanguageDataModule>(tables));
  // This must be the last step: `old_tables` is released only on return, after the modules that
  // refer to it have gone.
  retired_.clear();
}

// `Unregister` goes by name alone, so handing it the new module retires the old one of that name,
// or does nothing when there is none.
void DataModuleManger::Register(std::unique_ptr<DataModuleBase> module) {
  Unregister(*module);
  DataModuleBase& added = *module;
  dmDic_.emplace(added.GetName(), std::move(module));
  added.OnRegister();
}

// The argument may be the registered object itself, as in `ClearAll`. Moving its pointer to
// `retired_` before the entry is erased keeps that reference valid.
void DataModuleManger::Unregister(const DataModuleBase& module) {
  const auto found = dmDic_.find(module.GetName());
  if (found == dmDic_.end()) return;
  found->second->OnUnregister();
  retired_.push_back(std::move(found->second));
  dmDic_.erase(found);
}

void DataModuleManger::ClearAll() {
  while (!dmDic_.empty()) Unregister(*dmDic_.begin()->second);
}

// Writes nothing unless both modules are registered, so one half is not stored without the other.
void DataModuleManger::SaveData(int mine_id) {
  const auto* mines = GetDataModule<MineDataModule>();
  const auto* mainlands = GetDataModule<MainlandDataModule>();
  if (!mines || !mainlands) return;
  PlayerPrefsTools::SetData(PlayerPrefsTools::MineData, mines->GetSaveStr(mine_id));
  PlayerPrefsTools::SetData(PlayerPrefsTools::MainlandData, mainlands->GetSaveStr());
}

}  // namespace deepworks

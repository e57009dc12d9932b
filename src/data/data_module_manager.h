// The registry of the data modules, through which the whole game reaches its configuration.
#pragma once

#include <memory>
#include <vector>

#include "data/data_module.h"
#include "engine/core/strings.h"
#include "framework/singletons.h"

namespace deepworks {

// A module that leaves the registry stays alive until the next registration has ended, so that
// a scene that is being torn down can still read the items it holds.
class DataModuleManger : public Singletons<DataModuleManger> {
 public:
  DataModuleManger();
  DataModuleManger(const DataModuleManger&) = delete;
  DataModuleManger& operator=(const DataModuleManger&) = delete;
  ~DataModuleManger();

  // Reads every table anew and rebuilds every module.
  void RegisterDataModule();

  // Replaces any module of the same name.
  void Register(std::unique_ptr<DataModuleBase> module);
  void Unregister(const DataModuleBase& module);
  void ClearAll();

  // Null while no such module is registered.
  template <typename Module>
  Module* GetDataModule() const {
    const auto found = dmDic_.find(Module::kName);
    return found == dmDic_.end() ? nullptr : dynamic_cast<Module*>(found->second.get());
  }

  // Stores the progress of the sites and continents. `mine_id` is a site that a prestige has just
  // reset, or -1.
  void SaveData(int mine_id);

  // The tables of the last registration; null before the first.
  std::unique_ptr<LocalModelManager> localModelManager;

 private:
  engine::StringMap<std::unique_ptr<DataModuleBase>> dmDic_;
  std::vector<std::unique_ptr<DataModuleBase>> retired_;
};

// The registered module of the class, or null.
template <typename Module>
Module* GetDataModule() {
  return DataModuleManger::Instance().GetDataModule<Module>();
}

}  // namespace deepworks

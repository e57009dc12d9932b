// The numbers of the production line: layer depths, worker levels and prestige steps.
#pragma once

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "data/data_module.h"
#include "data/ordered_map.h"
#include "data/rows.h"

namespace deepworks {

class Administrators;

class MineLayerInfoDataItem : public DataItemBase<MineLayerInfo_Item> {
 public:
  explicit MineLayerInfoDataItem(const MineLayerInfo_Item& row);

  // The layer's factors on the diggers' ability and on the price of their levels.
  double WorkerAbility() const { return workerAbility_; }
  double LevelUp() const { return levelUp_; }

  // The gold prices on a continent, rounded up. Research lowers the obstacle's.
  double UnlockSpend(int mainland_id) const;
  double RemoveObstaclesSpend(int mainland_id) const;

  bool IsObstacle;

 private:
  double unlockSpend_;
  double workerAbility_;
  double levelUp_;
  double removeObstaclesSpend_;
};

class MineLayerInfoDataModule : public TableModule<MineLayerInfoDataItem> {
 public:
  static constexpr std::string_view kName = "MineLayerInfoDataModule";
  explicit MineLayerInfoDataModule(LocalModelManager& tables);

  // Null when the table has no such layer.
  const MineLayerInfoDataItem* GetDataByLayer(int layer) const {
    return FindMapped(dicData_, layer);
  }

 private:
  std::unordered_map<int, const MineLayerInfoDataItem*> dicData_;
};

// One level of the diggers, the lift or the storehouse.
class WorkerDataItem : public DataItemBase<WorkerLevelRow> {
 public:
  explicit WorkerDataItem(const WorkerLevelRow& row);

  double WorkerAbility() const { return workerAbility_; }
  // The price of rising from this level to the next.
  double LevelUpSpend() const { return levelUpSpend_; }
  // The row's speed, raised while the manager (who may be null) runs a speed skill.
  float GetMoveSpeed(const Administrators* admin) const;

 private:
  double workerAbility_;
  double levelUpSpend_;
};

using MineWorkerDataItem = WorkerDataItem;
using ElevatorWorkerDataItem = WorkerDataItem;
using WarehouseWorkerDataItem = WorkerDataItem;

// The level table of any of the three actors.
class WorkerDataModule : public TableModule<WorkerDataItem> {
 public:
  // Null when the table has no such level.
  const WorkerDataItem* GetDataByLevel(int level) const { return FindMapped(levels_, level); }

  // The level of the last row, or 0 for an empty table.
  int MaxLevel = 0;
  // The diamond tiers, numbered from 1. Each runs from the milestone before it (or the first
  // level) to its own milestone, and is worth the diamonds of that level.
  std::map<int, std::array<int, 2>> DicRewardDiamondLevel;
  std::map<int, int> DicRewardDiamondValue;

 protected:
  template <typename Model>
  WorkerDataModule(std::string_view name, const Model& table) : TableModule(name, table) {
    IndexLevels();
  }

 private:
  void IndexLevels();

  std::unordered_map<int, const WorkerDataItem*> levels_;
};

class MineWorkerDataModule : public WorkerDataModule {
 public:
  static constexpr std::string_view kName = "MineWorkerDataModule";
  explicit MineWorkerDataModule(LocalModelManager& tables);
};

class ElevatorWorkerDataModule : public WorkerDataModule {
 public:
  static constexpr std::string_view kName = "ElevatorWorkerDataModule";
  explicit ElevatorWorkerDataModule(LocalModelManager& tables);
};

class WarehouseWorkerDataModule : public WorkerDataModule {
 public:
  static constexpr std::string_view kName = "WarehouseWorkerDataModule";
  explicit WarehouseWorkerDataModule(LocalModelManager& tables);
};

// One prestige step of one site.
class ResetGameDataItem : public DataItemBase<ResetGame_Item> {
 public:
  explicit ResetGameDataItem(const ResetGame_Item& row);

  // The gold price after research, not rounded.
  double ResetSpend() const;

 private:
  double resetSpend_;
};

class ResetGameDataModule : public TableModule<ResetGameDataItem> {
 public:
  static constexpr std::string_view kName = "ResetGameDataModule";
  explicit ResetGameDataModule(LocalModelManager& tables);

  // Each gives null when there is no such step.
  const ResetGameDataItem* GetDataByCount(int mine_id, int count) const;
  const ResetGameDataItem* GetNowMineNowResetGameData() const { return StepOfNowMine(0); }
  const ResetGameDataItem* GetNowMineNextRestGameData() const { return StepOfNowMine(1); }

  // The steps of each site.
  OrderedMap<int, std::vector<const ResetGameDataItem*>> DicMineResetGameData;

 private:
  const ResetGameDataItem* StepOfNowMine(int ahead) const;
};

}  // namespace deepworks

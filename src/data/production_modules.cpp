/*
 * Derives costs, abilities and lookups from the rows for mine layers, workers and site resets.
 * Number cells are parsed once, when an item is built, and a malformed one counts as 0. Factors
 * that depend on the player or the continent are applied at each call, so results follow the
 * current state. The lookup maps point into `listData`, whose items must stay where they are.
 */
#include "data/production_modules.h"

#include <cmath>

#include "data/cells.h"
#include "data/local_model.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/saturate.h"

namespace deepworks {

MineLayerInfoDataItem::MineLayerInfoDataItem(const MineLayerInfo_Item& row)
    : DataItemBase(row),
      IsObstacle(row.IsObstacle == 1),
      unlockSpend_(ReadCell(ParseNumberText, row.UnlockSpend)),
      workerAbility_(ReadCell(ParseNumberText, row.WorkerAbility)),
      levelUp_(ReadCell(ParseNumberText, row.LevelUp)),
      removeObstaclesSpend_(ReadCell(ParseNumberText, row.RemoveObstaclesSpend)) {}

double MineLayerInfoDataItem::UnlockSpend(int mainland_id) const {
  return std::ceil(unlockSpend_ * GameConfigs::DicMainlandUnlockSpend[mainland_id]);
}

double MineLayerInfoDataItem::RemoveObstaclesSpend(int mainland_id) const {
  return std::ceil(removeObstaclesSpend_ * GameConfigs::DicMainlandUnlockSpend[mainland_id] *
                   Playerinfo::Instance().ScienceCoinAttribute.RemoveObsSpend);
}

MineLayerInfoDataModule::MineLayerInfoDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<MineLayerInfo_ItemModel>()) {
  for (const MineLayerInfoDataItem& item : listData) dicData_[item.Data.Layer] = &item;
}

WorkerDataItem::WorkerDataItem(const WorkerLevelRow& row)
    : DataItemBase(row),
      workerAbility_(ReadCell(ParseNumberText, row.WorkerAbility)),
      levelUpSpend_(ReadCell(ParseNumberText, row.LevelUpSpend)) {}

// Without a running speed skill the factor is 1, which leaves the row's speed as it is.
float WorkerDataItem::GetMoveSpeed(const Administrators* admin) const {
  return Data.MoveSpeed * RunningSkill(admin, SkillType::MoveSpeed).value_or(1);
}

// Each row with diamonds closes a tier that began at the previous such row, or at the first row.
// Levels 1, 10 and 25 with 0, 5 and 8 diamonds give tier 1 from 1 to 10 worth 5, and tier 2 from
// 10 to 25 worth 8. The rows must be in ascending order of level, since the last one sets
// `MaxLevel`.
void WorkerDataModule::IndexLevels() {
  if (listData.empty()) return;
  MaxLevel = listData.back().Data.Level;
  levels_.reserve(listData.size());
  int tier = 0;
  int from = listData.front().Data.Level;
  for (const WorkerDataItem& item : listData) {
    const WorkerLevelRow& row = item.Data;
    levels_[row.Level] = &item;
    // The first row opens the first tier and cannot close one, so diamonds on it count for nothing
    // here.
    if (row.Diamond <= 0 || &item == &listData.front()) continue;
    ++tier;
    DicRewardDiamondLevel[tier] = {from, row.Level};
    DicRewardDiamondValue[tier] = row.Diamond;
    from = row.Level;
  }
}

MineWorkerDataModule::MineWorkerDataModule(LocalModelManager& tables)
    : WorkerDataModule(kName, tables.GetModelInstance<MineWorker_ItemModel>()) {}

ElevatorWorkerDataModule::ElevatorWorkerDataModule(LocalModelManager& tables)
    : WorkerDataModule(kName, tables.GetModelInstance<ElevatorWorker_ItemModel>()) {}

WarehouseWorkerDataModule::WarehouseWorkerDataModule(LocalModelManager& tables)
    : WorkerDataModule(kName, tables.GetModelInstance<WarehouseWorker_ItemModel>()) {}

ResetGameDataItem::ResetGameDataItem(const ResetGame_Item& row)
    : DataItemBase(row), resetSpend_(ReadCell(ParseNumberText, row.ResetSpend)) {}

// Unlike the layer costs, this is not rounded.
double ResetGameDataItem::ResetSpend() const {
  return resetSpend_ * Playerinfo::Instance().ScienceCoinAttribute.ResetGameSpend;
}

ResetGameDataModule::ResetGameDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<ResetGame_ItemModel>()) {
  for (const ResetGameDataItem& item : listData) {
    DicMineResetGameData[item.Data.MineID].push_back(&item);
  }
}

// Null when the site has no reset rows or none with this count.
const ResetGameDataItem* ResetGameDataModule::GetDataByCount(int mine_id, int count) const {
  return FindInGroup(DicMineResetGameData.Find(mine_id), &ResetGame_Item::ResetCount, count);
}

// With 2 resets done, an `ahead` of 1 finds the row whose `ResetCount` is 3. The sum saturates, so
// a huge count cannot overflow, and past the last step the result is null.
const ResetGameDataItem* ResetGameDataModule::StepOfNowMine(int ahead) const {
  const int count = Playerinfo::Instance().ResetGameCount();
  return GetDataByCount(GameTools::NowMineId(), SaturatingAdd(count, ahead));
}

}  // namespace deepworks

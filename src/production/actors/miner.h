// One layer of a site: its lock, its diggers' level, its stock and its working manager.
#pragma once

#include <string>
#include <string_view>

#include "data/types.h"

namespace deepworks {

class Actor;
class Administrators;
class MineLayerInfoDataItem;
class WorkerDataItem;
class WorkerDataModule;

class Miner {
 public:
  explicit Miner(int layer) : layer_(layer) {}
  // Reads a saved layer, and takes the site's time away off its countdown. The layer number is 0
  // when the text cannot be read.
  Miner(std::string_view saved, const Actor& diggers);

  // Counted from 1.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Setting it stops at the table's last level and raises OnMineLevelUp.
  int Level() const { return level_; }
  void SetLevel(int level);

  // OnTime starts the obstacle's countdown, and Unlock counts one more open layer at the current
  // site.
  deepworks::MineLockType MineLockType() const { return mineLockType_; }
  void SetMineLockType(deepworks::MineLockType state);
  bool IsOpen() const { return mineLockType_ == deepworks::MineLockType::Unlock; }

  // The seconds until the obstacle is gone, never negative.
  int UnLockTime() const { return unLockTime_; }
  void SetUnLockTime(int seconds);

  // What has been dug and waits for the lift. Setting it raises MinerWorkComplete.
  double CumulativeMine() const { return cumulativeMine_; }
  void SetCumulativeMine(double stock);

  // Setting it raises OnNowAdminChange. The caller keeps the manager's own duty flag in step.
  Administrators* NowWorkAdmin() const { return nowWorkAdmin_; }
  void SetNowWorkAdmin(Administrators* admin);

  // The diggers' level table; any level of it, this one and the one before; and the layer's row.
  // Each is null when there is none.
  const WorkerDataModule* DataTemp() const;
  const WorkerDataItem* GetDataTempByLevel(int level) const;
  const WorkerDataItem* GetNowLevelDataTemp() const { return GetDataTempByLevel(level_); }
  const WorkerDataItem* GetLastLevelDataTemp() const { return GetDataTempByLevel(level_ - 1); }
  const MineLayerInfoDataItem* LayerDataTemp() const;

  std::string GetSaveStr() const;

 private:
  // It reopens a layer whose saved state was lost, which must not count as a new one.
  friend class MiningArea;

  void SetData(std::string_view saved, const Actor& diggers);
  int ObstacleSeconds() const;

  int layer_ = 0;
  int level_ = 1;
  deepworks::MineLockType mineLockType_ = deepworks::MineLockType::Lock;
  int unLockTime_ = 0;
  double cumulativeMine_ = 0;
  Administrators* nowWorkAdmin_ = nullptr;
  bool isInit_ = false;
};

}  // namespace deepworks

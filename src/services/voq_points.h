// The places in the game where a rewarded video can be watched.
#pragma once

namespace deepworks::VOQPoints {

enum class ADTrigger {
  Defalut = 0,
  BoxItem = 1,
  DoubleUp = 2,
  UnlockMineLayer = 3,
  SellAdmin = 4,
  OffLine = 5,
  MapDoubleUp = 6,
  MapCollect = 7,
  Explore = 8,
  ElevatorAdminCD = 9,
  WarehouseAdminCD = 10,
  MineAdminCD = 11,
  VideoAdmin = 12,
  FlyReward = 13,
  DailyVideoBox = 14,
  ActorLevelUp = 15,
  FlyRewardDiamon = 16,
};

}  // namespace deepworks::VOQPoints

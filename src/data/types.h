// The enumerations that the whole game shares. Their numbers stand in tables and in saved games.
#pragma once

#include <array>

namespace deepworks {

// The three production actors of a site: the diggers of all layers, the lift and the storehouse.
enum class ActorType { MiningArea = 0, ElevatorWorker = 1, WarehouseWorker = 2 };

inline constexpr std::array kActorTypes = {ActorType::MiningArea, ActorType::ElevatorWorker,
                                           ActorType::WarehouseWorker};

// The phases of a worker's trip: out, work, back and deliver.
enum class WorkerState { Forward = 0, Working = 1, Reverse = 2, UnWorking = 3 };

// The state of one layer.
enum class MineLockType { Lock = 0, OnTime = 1, OnTimeEnd = 2, RemoveObsComplete = 3, Unlock = 4 };

// The grade of a card, a chest or an expedition.
enum class GradeType { Normal = 0, Rare = 1, Epic = 2, Legend = 3 };

// A reward is a kind, an item id and a count. A count of gold is seconds of the site's income.
enum class RewardType {
  Gold = 0,
  Diamond = 1,
  Box = 2,
  Admin = 3,
  ScienceCoin = 4,
  StrengthenItem = 5,
};

enum class CurrencyType { Gold = 1, Diamond = 2 };

// What a manager's skill or a role card improves.
enum class SkillType { MoveSpeed = 0, LevelUpCost = 1, WorkSpeed = 2, WorkerAbility = 3 };

// A manager's rank.
enum class AdminLevel { Primary = 0, Senior = 1, Implement = 2 };

// The sections of the shop.
enum class ShopType { StrengthenItem = 0, BoxItem = 1, ScienceCoinItem = 2 };

// The effect of one research step.
enum class ScienceCoinActionType {
  MineIncome = 0,
  RemoveObsTime = 1,
  RemoveObsSpend = 2,
  DoubleVideoTime = 3,
  DoubleVideoIncome = 4,
  DoubleVideoMaxTime = 5,
  ResetGameSpend = 6,
  OffLineRewardGold = 7,
  AdmiMoveSpeed = 8,
  AdmiWorkSpeed = 9,
  AdmiWorkAbility = 10,
  AdmiSkillTime = 11,
  AdmiCDTime = 12,
  HireAdminSpend = 13,
  AdmiLevelUpSpend = 14,
};

enum class LanguageType {
  English = 0,
  Chinese = 1,
  Italian = 2,
  Spanish = 3,
  Turkish = 4,
  Arabic = 5,
  India = 6,
  Portuguese = 7,
  Traditionalchinese = 8,
  German = 9,
  French = 10,
  Korean = 11,
  Japanese = 12,
  Russian = 13,
};

}  // namespace deepworks

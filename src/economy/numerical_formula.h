// The formulas in which table values, prestige, manager skills, role cards and research combine
// into abilities, costs and income. They read the state of the moment and change nothing.
#pragma once

#include <array>
#include <utility>

#include "data/types.h"

// `layer` matters for the diggers only. A formula without a site is about the current one, as is a
// site of -1. A missing site, layer or row yields an ability or an income of 0.
namespace deepworks::NumericalFormula {

inline constexpr int kCurrentMine = -1;

// A diamond milestone's number, and the levels [from, to] that lead up to it.
using LevelBand = std::pair<int, std::array<int, 2>>;

// What one worker carries on a trip, as a whole number.
double GetWorkerAbility(ActorType type, int layer, int level, int mine_id = kCurrentMine);
// The same before skills, cards and rounding.
double GetMineWorkerAbility(int layer, int level, int mine_id = kCurrentMine);
double GetElevatorWorkerAbility(int level, int mine_id = kCurrentMine);
double GetWarehouseWorkerAbility(int level, int mine_id = kCurrentMine);

// Goods per second, as a whole number. Speed and figures are those of the actor's present level.
double GetAllWorkerAbility(ActorType type, int layer, int level, int mine_id = kCurrentMine);
// Goods per second of the work phase.
double GetWorkSpeed(ActorType type, int layer, int level, bool is_round);

// The price of rising from `level` to the next, before skills. A missing row is logged and gives 1.
double GetLevelUpSpend(ActorType type, int layer, int level);
double SetLevelUpSpendByLevel(int level, ActorType type, int layer);
// What the player pays to raise the actor from its level to `to_level`.
double GetLevelUpSpend(int layer, int to_level, ActorType type);
// How many levels the gold affords, and at least 1.
int GetMaxLevelUp(int layer, ActorType type);

// The band that holds the level, or else the last one.
LevelBand GetMineWorkerLevelProgress(int level, int layer);
LevelBand GetElevatorWorkerLevelProgress(int level);
LevelBand GetWarehouseWorkerLevelProgress(int level);
// How far the level is through its band, which is handed back. Past the last milestone it is
// over 1.
float GetLevelProgress(int level, LevelBand& band, int layer, ActorType type);
// The diamonds of the levels after `level`, up to and including `to_level`.
int GetLevelUpAddDiamond(int level, int to_level, int layer, ActorType type);

// A site's gold per second, with or without boosters, double income, cards and research.
double GetScendGoldByMine(int mine_id, bool is_add_multiple);

// The gold price of the actor's next manager.
double GetCreateAdminSpend(ActorType type);
// The gold price of the continent's next `count` research coins.
double GetScienceCoinPrice(int mainland_id, int count);

// Both are empty: the formulas keep no results to save or to load.
inline void SavePool() {}
inline void GetPool() {}

}  // namespace deepworks::NumericalFormula

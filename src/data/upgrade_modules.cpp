/*
 * Wraps the rows for managers, role cards and research steps, and groups them by actor, card or
 * node for lookup. The groups point into each module's listData, which must therefore keep its
 * elements in place. A manager's times and skill value are worked out at each call from the table
 * and the player's current research bonuses, so a result that a caller keeps goes stale when
 * research advances.
 */
#include "data/upgrade_modules.h"

#include <algorithm>
#include <cmath>

#include "data/cells.h"
#include "data/data_module_manager.h"
#include "data/local_model.h"
#include "economy/player_info.h"
#include "framework/saturate.h"

namespace deepworks {
namespace {

constexpr int kNoExtraBonus = -1;
// Every manager rests for this share of the table's cooldown less, research or none.
constexpr float kCooldownRebate = 0.2f;

// Rounded down, and held within the range of a countdown.
int WholeSeconds(float seconds) { return std::max(Saturate(seconds), 0); }

// A tie goes to the even hundredth.
float RoundToHundredths(double value) {
  // nearbyint follows the current rounding mode, and ties go to even only in the default one.
  // 0.125 becomes 12.5, then 12, and gives 0.12.
  return static_cast<float>(std::nearbyint(value * 100) / 100);
}

const ScienceCoinAttribute& Bonuses() { return Playerinfo::Instance().ScienceCoinAttribute; }

float ResearchFactor(SkillType skill, ActorType actor) {
  switch (skill) {
    case SkillType::MoveSpeed:
      return Bonuses().DicAdmiMoveSpeed[actor];
    case SkillType::LevelUpCost:
      return Bonuses().DicAdmiLevelUpSpend[actor];
    case SkillType::WorkSpeed:
      return Bonuses().DicAdmiWorkSpeed[actor];
    case SkillType::WorkerAbility:
      return Bonuses().DicAdmiWorkAbility[actor];
  }
  // SkillType is made from a table number and may lie outside the four cases. A factor of 1 then
  // leaves the table's value as it is.
  return 1;
}

}  // namespace

AdministratorsDataItem::AdministratorsDataItem(const Administrators_Item& row)
    : DataItemBase(row),
      SkillType{row.SkillType},
      AdminLevel{row.AdminLevel},
      ActorType{row.ActorType} {}

int AdministratorsDataItem::SkillTime() const {
  // The bonus is a factor: 30 seconds at 1.15 make 34.5, which is cut to 34.
  return WholeSeconds(static_cast<float>(Data.SkillTime) * Bonuses().DicAdmiSkillTime[ActorType]);
}

int AdministratorsDataItem::SkillCD() const {
  // The rebate is subtracted from the research factor, not multiplied with it. A cooldown of 600
  // at factor 1 gives 600 * 0.8 = 480, and a factor of 0.2 or less leaves no cooldown at all.
  return WholeSeconds(static_cast<float>(Data.SkillCD) *
                      (Bonuses().DicAdmiCDTime[ActorType] - kCooldownRebate));
}

float AdministratorsDataItem::GetSkillValue() const {
  return RoundToHundredths(Data.SkillValue * ResearchFactor(SkillType, ActorType));
}

AdministratorsDataModule::AdministratorsDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<Administrators_ItemModel>()) {
  for (const AdministratorsDataItem& item : listData) DicData[item.ActorType].push_back(&item);
}

const AdministratorsDataItem* AdministratorsDataModule::GetDataByID(int id, ActorType actor) const {
  return FindInGroup(DicData.Find(actor), &Administrators_Item::ID, id);
}

const AdministratorsDataItem* AdministratorsDataModule::GetDataByID(int id) const {
  return FindInGroups(DicData, &Administrators_Item::ID, id);
}

std::vector<const AdministratorsDataItem*> AdministratorsDataModule::GetDataByGrade(
    ActorType actor, AdminLevel rank) const {
  return Select(
      [=](const auto& item) { return item.ActorType == actor && item.AdminLevel == rank; });
}

RoleCardDataItem::RoleCardDataItem(const RoleCard_Item& row)
    : DataItemBase(row), ActorType{row.Actor}, GradeType{row.Quality} {}

RoleCardDataModule::RoleCardDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<RoleCard_ItemModel>()) {}

const RoleCardDataItem* RoleCardDataModule::GetDataByID(int id) const {
  return FindByColumn(listData, &RoleCard_Item::ID, id);
}

std::vector<const RoleCardDataItem*> RoleCardDataModule::GetDataByGrade(GradeType grade) const {
  return Select([=](const auto& item) { return item.GradeType == grade; });
}

// Only -1 in AdditionalRound means that there is no extra bonus, so a level with 0 there still
// counts as additional.
RoleCardLevelDataItem::RoleCardLevelDataItem(const RoleCardLevel_Item& row)
    : DataItemBase(row),
      SkillType{row.SkillType},
      IsAdditional(row.AdditionalRound != kNoExtraBonus) {}

const RoleCardDataItem* RoleCardLevelDataItem::DataTemp() const {
  // The card is looked up at each call and not in the constructor, so levels can be built before
  // the card module exists. Data.ID is the card's id, shared by all levels of that card.
  const auto* const cards = GetDataModule<RoleCardDataModule>();
  return cards ? cards->GetDataByID(Data.ID) : nullptr;
}

RoleCardLevelDataModule::RoleCardLevelDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<RoleCardLevel_ItemModel>()) {
  // A level is identified by card id and Level together, so the rows are grouped by card first and
  // GetDataByLevel searches within one group.
  for (const RoleCardLevelDataItem& item : listData) dicData[item.Data.ID].push_back(&item);
}

const RoleCardLevelDataItem* RoleCardLevelDataModule::GetDataByLevel(int card_id, int level) const {
  return FindInGroup(dicData.Find(card_id), &RoleCardLevel_Item::Level, level);
}

ScienceCoinDataItem::ScienceCoinDataItem(const ScienceCoin_Item& row)
    : DataItemBase(row),
      ActionType{row.ActionType},
      listActionRound(ReadCell(ParseIntegers, row.ActionRound)) {
  for (const int actor : ReadCell(ParseIntegers, row.ActionActor)) {
    listActionActor.push_back(ActorType{actor});
  }
}

ScienceCoinDataModule::ScienceCoinDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<ScienceCoin_ItemModel>()) {
  // Assignment means that if two rows share a node and level, the later one replaces the earlier
  // here, though both remain in listData. The inner map keeps a node's levels in ascending order,
  // whatever the order of the rows.
  for (const ScienceCoinDataItem& item : listData) dicData[item.Data.ID][item.Data.Level] = &item;
}

const ScienceCoinDataItem* ScienceCoinDataModule::GetDataByLevel(int id, int level) const {
  const Levels* const levels = GetDataListByID(id);
  // An unknown node ends in null here, before its levels are touched.
  return levels ? FindMapped(*levels, level) : nullptr;
}

}  // namespace deepworks

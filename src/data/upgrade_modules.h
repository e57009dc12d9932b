// What can be hired, collected and researched: managers, role cards and research steps.
#pragma once

#include <map>
#include <vector>

#include "data/data_module.h"
#include "data/ordered_map.h"
#include "data/rows.h"
#include "data/types.h"

namespace deepworks {

// One kind of manager.
struct AdministratorsDataItem : DataItemBase<Administrators_Item> {
  explicit AdministratorsDataItem(const Administrators_Item& row);

  // These three follow the player's research as it stands. The times are whole seconds, and the
  // value has two decimals.
  int SkillTime() const;
  int SkillCD() const;
  float GetSkillValue() const;

  deepworks::SkillType SkillType;
  deepworks::AdminLevel AdminLevel;
  deepworks::ActorType ActorType;
};

class AdministratorsDataModule : public TableModule<AdministratorsDataItem> {
 public:
  static constexpr std::string_view kName = "AdministratorsDataModule";
  explicit AdministratorsDataModule(LocalModelManager& tables);

  // Null when there is no such manager.
  const AdministratorsDataItem* GetDataByID(int id, ActorType actor) const;
  const AdministratorsDataItem* GetDataByID(int id) const;
  std::vector<const AdministratorsDataItem*> GetDataByGrade(ActorType actor, AdminLevel rank) const;

  OrderedMap<ActorType, std::vector<const AdministratorsDataItem*>> DicData;
};

struct RoleCardDataItem : DataItemBase<RoleCard_Item> {
  explicit RoleCardDataItem(const RoleCard_Item& row);

  deepworks::ActorType ActorType;
  deepworks::GradeType GradeType;
};

class RoleCardDataModule : public TableModule<RoleCardDataItem> {
 public:
  static constexpr std::string_view kName = "RoleCardDataModule";
  explicit RoleCardDataModule(LocalModelManager& tables);

  // Null when there is no such card.
  const RoleCardDataItem* GetDataByID(int id) const;
  std::vector<const RoleCardDataItem*> GetDataByGrade(GradeType grade) const;
};

// One level of one role card.
struct RoleCardLevelDataItem : DataItemBase<RoleCardLevel_Item> {
  explicit RoleCardLevelDataItem(const RoleCardLevel_Item& row);

  // The card that the level belongs to, or null.
  const RoleCardDataItem* DataTemp() const;

  deepworks::SkillType SkillType;
  // Whether the level carries an extra income bonus.
  bool IsAdditional;
};

class RoleCardLevelDataModule : public TableModule<RoleCardLevelDataItem> {
 public:
  static constexpr std::string_view kName = "RoleCardLevelDataModule";
  explicit RoleCardLevelDataModule(LocalModelManager& tables);

  // Null when the card has no such level.
  const RoleCardLevelDataItem* GetDataByLevel(int card_id, int level) const;

  // The levels of each card.
  OrderedMap<int, std::vector<const RoleCardLevelDataItem*>> dicData;
};

// One level of one research node.
struct ScienceCoinDataItem : DataItemBase<ScienceCoin_Item> {
  explicit ScienceCoinDataItem(const ScienceCoin_Item& row);

  ScienceCoinActionType ActionType;
  // The actors that a manager step applies to, and the sites that an income step applies to.
  std::vector<ActorType> listActionActor;
  std::vector<int> listActionRound;
};

class ScienceCoinDataModule : public TableModule<ScienceCoinDataItem> {
 public:
  // A node's items by level.
  using Levels = std::map<int, const ScienceCoinDataItem*>;

  static constexpr std::string_view kName = "ScienceCoinDataModule";
  explicit ScienceCoinDataModule(LocalModelManager& tables);

  // Each gives null when there is no such node or level.
  const Levels* GetDataListByID(int id) const { return dicData.Find(id); }
  const ScienceCoinDataItem* GetDataByLevel(int id, int level) const;

  OrderedMap<int, Levels> dicData;
};

}  // namespace deepworks

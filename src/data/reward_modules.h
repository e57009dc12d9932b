// What the player can be given: chests, boosters, items, calendar days and expeditions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/cells.h"
#include "data/data_module.h"
#include "data/ordered_map.h"
#include "data/rows.h"
#include "data/types.h"

namespace deepworks {

// One chest.
struct BoxItemDataItem : DataItemBase<BoxItem_Item> {
  using BoxData = BoxOdds;

  explicit BoxItemDataItem(const BoxItem_Item& row);

  GradeType BoxType;
  // The odds by which cards are drawn, and those that the player is shown.
  std::vector<BoxData> listData;
  std::vector<BoxData> listDes;
};

class BoxItemDataModule : public TableModule<BoxItemDataItem> {
 public:
  static constexpr std::string_view kName = "BoxItemDataModule";
  explicit BoxItemDataModule(LocalModelManager& tables);

  // Null when there is no such chest.
  const BoxItemDataItem* GetDataByID(int id) const;
};

// One fixed set of cards.
struct BoxItemResultDataItem : DataItemBase<BoxItemResult_Item> {
  explicit BoxItemResultDataItem(const BoxItemResult_Item& row);

  GradeType BoxType;
  std::vector<CardCopies> ListResult;
};

class BoxItemResultDataModule : public TableModule<BoxItemResultDataItem> {
 public:
  static constexpr std::string_view kName = "BoxItemResultDataModule";
  explicit BoxItemResultDataModule(LocalModelManager& tables);

  // Any one set of the grade, or null when it has none.
  const BoxItemResultDataItem* GetRangeData(GradeType grade) const;
  // The caller's own copy of the tutorial chest's set.
  std::optional<BoxItemResultDataItem> GetGuideBox() const;

  OrderedMap<GradeType, std::vector<const BoxItemResultDataItem*>> DicData;
};

// One booster.
using StrengthenItemDataItem = DataItemBase<StrengthenItem_Item>;

class StrengthenItemDataModule : public TableModule<StrengthenItemDataItem> {
 public:
  static constexpr std::string_view kName = "StrengthenItemDataModule";
  explicit StrengthenItemDataModule(LocalModelManager& tables);

  // Null when there is no such booster.
  const StrengthenItemDataItem* GetDataByID(int id) const;
};

using ItemDataItem = DataItemBase<Item_Item>;

class ItemDataModule : public TableModule<ItemDataItem> {
 public:
  static constexpr std::string_view kName = "ItemDataModule";
  explicit ItemDataModule(LocalModelManager& tables);

  // Null when there is no such item.
  const ItemDataItem* GetDataByID(int id) const;
};

// One day of the login calendar.
class DailyRewardDataItem : public DataItemBase<DailyReward_Item> {
 public:
  explicit DailyRewardDataItem(const DailyReward_Item& row);

  // Whether the day's reward was claimed. The mark is kept in the preferences.
  bool IsReward() const { return isReward_; }
  void SetIsReward(bool claimed);

  deepworks::RewardType RewardType;

 private:
  std::string rewardKey_;
  bool isReward_;
};

class DailyRewardDataModule : public TableModule<DailyRewardDataItem> {
 public:
  static constexpr std::string_view kName = "DailyRewardDataModule";
  explicit DailyRewardDataModule(LocalModelManager& tables);

  // Null when the calendar has no such day.
  DailyRewardDataItem* GetDataByDay(int day);
};

// One expedition.
struct ExploreDataItem : DataItemBase<Explore_Item> {
  using RoundItem = WeightedReward;

  explicit ExploreDataItem(const Explore_Item& row);

  // The group that the fixed reward at the index draws from, or null.
  const std::vector<RoundItem>* GetRewardWeightByItemType(int index) const;

  deepworks::GradeType GradeType;
  // The fixed rewards, and for each of them the group that settles what it leaves to chance.
  std::vector<RewardTriple> ListRewardItem;
  std::vector<std::vector<RoundItem>> ListRewardWeight;
  // What the rewards after the fixed ones are drawn from.
  std::vector<RoundItem> ListRoundRewardWeight;
};

class ExploreDataModule : public TableModule<ExploreDataItem> {
 public:
  static constexpr std::string_view kName = "ExploreDataModule";
  explicit ExploreDataModule(LocalModelManager& tables);

  // Null when there is no such expedition. The tutorial's is not among them.
  const ExploreDataItem* GetDataByID(int id) const;
  // Draws a grade by its weight and then any expedition of it, `count` times. Empty when no grade
  // has weight.
  std::vector<const ExploreDataItem*> GetRoundList(int count) const;
  // The tutorial's expedition alone, or nothing when the table lacks it.
  std::vector<const ExploreDataItem*> GetGuideList() const;

  const ExploreDataItem* guideData = nullptr;
  OrderedMap<GradeType, std::vector<const ExploreDataItem*>> dicData;
  OrderedMap<GradeType, int> dicWeight;

 private:
  std::optional<GradeType> DrawGrade() const;
};

}  // namespace deepworks

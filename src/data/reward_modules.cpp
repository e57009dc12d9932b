/*
 * Turns the reward tables into typed items and answers lookups and random draws over them. List
 * cells are parsed once, when an item is built. Card sets and expeditions are also grouped by
 * grade through pointers into the module's own list, and the draws pick from those groups. A round
 * of expeditions draws a grade by weight first, then any member of that grade. Claimed calendar
 * days are the only state written back, to the preferences.
 */
#include "data/reward_modules.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/fixed_ids.h"
#include "data/local_model.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"

namespace deepworks {
namespace {

// A group is created together with its first entry, so one that is found is never empty. The index
// relies on the draw leaving out its upper bound: three entries give 0 to 2.
template <typename Item>
const Item* AnyOf(const std::vector<const Item*>* group) {
  if (!group) return nullptr;
  return (*group)[GameTools::GetRandomForInt(0, static_cast<int>(group->size()))];
}

}  // namespace

BoxItemDataItem::BoxItemDataItem(const BoxItem_Item& row)
    : DataItemBase(row),
      BoxType{row.BoxType},
      listData(ReadCell(ParseBoxOdds, row.BoxInfo)),
      listDes(ReadCell(ParseBoxOdds, row.BoxDes)) {}

BoxItemDataModule::BoxItemDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<BoxItem_ItemModel>()) {}

const BoxItemDataItem* BoxItemDataModule::GetDataByID(int id) const {
  return FindByColumn(listData, &BoxItem_Item::ID, id);
}

BoxItemResultDataItem::BoxItemResultDataItem(const BoxItemResult_Item& row)
    : DataItemBase(row), BoxType{row.BoxType}, ListResult(ReadCell(ParseCardCopies, row.BoxInfo)) {}

BoxItemResultDataModule::BoxItemResultDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<BoxItemResult_ItemModel>()) {
  // The base class has already filled listData. It must not grow after this, or the stored
  // pointers would dangle.
  for (const BoxItemResultDataItem& item : listData) DicData[item.BoxType].push_back(&item);
}

const BoxItemResultDataItem* BoxItemResultDataModule::GetRangeData(GradeType grade) const {
  return AnyOf(DicData.Find(grade));
}

std::optional<BoxItemResultDataItem> BoxItemResultDataModule::GetGuideBox() const {
  const auto* const item = FindByColumn(listData, &BoxItemResult_Item::ID, kGuideBoxResultId);
  if (!item) return std::nullopt;
  return *item;
}

StrengthenItemDataModule::StrengthenItemDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<StrengthenItem_ItemModel>()) {}

const StrengthenItemDataItem* StrengthenItemDataModule::GetDataByID(int id) const {
  return FindByColumn(listData, &StrengthenItem_Item::ID, id);
}

ItemDataModule::ItemDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<Item_ItemModel>()) {}

const ItemDataItem* ItemDataModule::GetDataByID(int id) const {
  return FindByColumn(listData, &Item_Item::ID, id);
}

// The key must be built before the flag is read through it, which holds because rewardKey_ is
// declared before isReward_. For day 3 it ends in "isReward_3".
DailyRewardDataItem::DailyRewardDataItem(const DailyReward_Item& row)
    : DataItemBase(row),
      RewardType{row.RewardType},
      rewardKey_(fmt::format("{}isReward_{}", PlayerPrefsTools::DailyRewardDataKey, row.Day)),
      isReward_(PlayerPrefsTools::GetBool(rewardKey_, false)) {}

void DailyRewardDataItem::SetIsReward(bool claimed) {
  isReward_ = claimed;
  PlayerPrefsTools::SetData(rewardKey_, claimed);
}

DailyRewardDataModule::DailyRewardDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<DailyReward_ItemModel>()) {}

DailyRewardDataItem* DailyRewardDataModule::GetDataByDay(int day) {
  return FindByColumn(listData, &DailyReward_Item::Day, day);
}

ExploreDataItem::ExploreDataItem(const Explore_Item& row)
    : DataItemBase(row),
      GradeType{row.Level},
      ListRewardItem(ReadCell(ParseRewardTriples, row.RewardItem)),
      ListRewardWeight(ReadCell(ParseWeightedGroups, row.RewardWeight)),
      ListRoundRewardWeight(ReadCell(ParseWeightedRewards, row.RoundRewardWeight)) {}

const std::vector<WeightedReward>* ExploreDataItem::GetRewardWeightByItemType(int index) const {
  // The groups are matched to the fixed rewards by position. A row with two groups gives null for
  // index 2, so callers must expect null even for a reward that exists.
  return index >= 0 && index < std::ssize(ListRewardWeight) ? &ListRewardWeight[index] : nullptr;
}

ExploreDataModule::ExploreDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<Explore_ItemModel>()) {
  for (const ExploreDataItem& item : listData) {
    // The tutorial's expedition stays out of both maps, so it is never drawn and adds no weight to
    // its grade.
    if (item.Data.ID == kGuideExploreId) {
      guideData = &item;
    } else {
      dicData[item.GradeType].push_back(&item);
      // Overwrites rather than adds: rows of one grade with weights 10 and 30 leave 30, not 40.
      dicWeight[item.GradeType] = item.Data.LevelWeight;
    }
  }
}

const ExploreDataItem* ExploreDataModule::GetDataByID(int id) const {
  return FindInGroups(dicData, &Explore_Item::ID, id);
}

std::vector<const ExploreDataItem*> ExploreDataModule::GetRoundList(int count) const {
  std::vector<const ExploreDataItem*> drawn;
  // Draws are independent, so the same expedition can come up more than once.
  while (std::ssize(drawn) < count) {
    const std::optional<GradeType> grade = DrawGrade();
    // Without this exit the loop would never end when no grade has weight, as nothing would be
    // added.
    if (!grade) break;
    // Not null, because a grade enters dicWeight only along with an entry in dicData.
    drawn.push_back(AnyOf(dicData.Find(*grade)));
  }
  return drawn;
}

std::vector<const ExploreDataItem*> ExploreDataModule::GetGuideList() const {
  if (!guideData) return {};
  return {guideData};
}

// Each grade holds as many tickets as its weight, and one ticket is drawn.
std::optional<GradeType> ExploreDataModule::DrawGrade() const {
  int tickets = 0;
  for (const auto& [grade, weight] : dicWeight) {
    // A negative weight counts as no tickets, and a huge total stops at the limit of int instead
    // of overflowing.
    tickets = SaturatingAdd(tickets, std::max(weight, 0));
  }
  int ticket = GameTools::GetRandomForInt(0, tickets);
  // Walks the grades in the same order as the sum. With weights 50, 30 and 20, ticket 60 passes
  // the first grade, becomes 10 and falls to the second. A grade of zero or negative weight can
  // never win, since the ticket does not drop below 0.
  for (const auto& [grade, weight] : dicWeight) {
    if (ticket < weight) return grade;
    ticket -= std::max(weight, 0);
  }
  return std::nullopt;
}

}  // namespace deepworks

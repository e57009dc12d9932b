/*
 * Rolls the rewards of an expedition offer, and reads and writes that offer as text. A new offer
 * goes slot by slot through RollSlot, which uses the row's fixed rewards first and then draws from
 * its weighted list. A saved offer keeps the rewards it was given: ReadData checks each one
 * against the item tables but rolls nothing. Both ways find the row through FindRow, and both
 * running and loading bring the time down through SetTime, which announces the end.
 */
#include "economy/explore_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "data/data_module_manager.h"
#include "data/fixed_ids.h"
#include "data/reward_modules.h"
#include "engine/core/log.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"

namespace deepworks {
namespace {

using Reward = ExploreData::RewardData;
using Roll = ExploreData::RewardRoundType;
using Group = std::span<const ExploreDataItem::RoundItem>;

constexpr std::string_view kKey = PlayerPrefsTools::SelectExploreListData;
constexpr int kMost = std::numeric_limits<int>::max();
// In place of a fixed reward's item or count.
constexpr int kByChance = -1;

// The order of both enums is the order in which GetSaveStr writes, so they must change together.
// The last name here is the number of fields that a text must have.
enum OfferField { kId, kSeconds, kStarted, kRewards, kOfferFieldCount };
enum RewardField { kKind, kItem, kCount, kRoll };

const ExploreDataItem* FindRow(int id) {
  const ExploreDataModule& table = *GetDataModule<ExploreDataModule>();
  // The guide's row is held apart from the others, so its id must be checked before the general
  // lookup.
  return id == kGuideExploreId ? table.guideData : table.GetDataByID(id);
}

// Null when no entry has any weight.
const WeightedReward* DrawByWeight(Group group) {
  int total = 0;
  // A negative weight counts as 0 here and in the walk below. The two must agree, or the walk
  // would not match the total.
  for (const WeightedReward& entry : group) total = SaturatingAdd(total, std::max(0, entry.Weight));
  int drawn = GameTools::GetRandomForInt(0, total);
  for (const WeightedReward& entry : group) {
    // With weights 5, 0 and 15, a draw of 7 fails the first entry and becomes 2, passes over the
    // second, and takes the third because 2 is less than 15.
    if (drawn < entry.Weight) return &entry;
    drawn -= std::max(0, entry.Weight);
  }
  return nullptr;
}

int DrawCount(const WeightedReward& entry) {
  return GameTools::GetRandomForInt(entry.MinNum, entry.MaxNum);
}

std::optional<Reward> RollFixed(const RewardTriple& triple, Group group) {
  // These are copies, so putting a drawn item in place leaves the table's own triple as it was.
  auto [kind, item, count] = triple;
  if (item != kByChance && count != kByChance) return Reward{item, RewardType{kind}, count};
  // A reward with something left to chance needs a group to draw from, while one that is wholly
  // fixed has already returned.
  if (group.empty()) return std::nullopt;

  const bool draws_item = item == kByChance;
  if (draws_item) {
    const WeightedReward* const drawn = DrawByWeight(group);
    if (!drawn) return std::nullopt;
    item = drawn->ItemID;
  }
  const auto found = std::ranges::find(group, item, &WeightedReward::ItemID);
  // A fixed item that the group does not list borrows the count range of the first entry. The
  // group is not empty here, so there is always one.
  const WeightedReward& entry = found == group.end() ? group.front() : *found;
  // A drawn item brings its own type, while a fixed item keeps the triple's. For a triple with
  // item 7 and count -1, item and type stay and the count comes from the entry's range.
  return Reward{item, RewardType{draws_item ? entry.ItemType : kind},
                count == kByChance ? DrawCount(entry) : count, Roll::RoundHalf};
}

std::optional<Reward> RollSlot(const ExploreDataItem& row, int slot) {
  // With two fixed rewards and a reward count of 3, slots 0 and 1 are fixed and slot 2 is drawn
  // from the row's weighted list.
  if (slot < std::ssize(row.ListRewardItem)) {
    const auto* const group = row.GetRewardWeightByItemType(slot);
    return RollFixed(row.ListRewardItem[slot], group ? Group(*group) : Group());
  }
  const WeightedReward* const entry = DrawByWeight(row.ListRoundRewardWeight);
  if (!entry) return std::nullopt;
  return Reward{entry->ItemID, RewardType{entry->ItemType}, DrawCount(*entry), Roll::Round};
}

bool HasItemRow(RewardType kind, int item) {
  switch (kind) {
    case RewardType::Box:
      return GetDataModule<BoxItemDataModule>()->GetDataByID(item);
    case RewardType::ScienceCoin:
      return GetDataModule<ItemDataModule>()->GetDataByID(item);
    case RewardType::StrengthenItem:
      return GetDataModule<StrengthenItemDataModule>()->GetDataByID(item);
    default:
      // The other kinds are not looked up in an item table, so their item number is accepted as it
      // is.
      return true;
  }
}

std::optional<Reward> ReadReward(std::string_view text) {
  const SavedFields fields(kKey, text, '_');
  // The bound is the highest kind accepted from a save. A kind added after StrengthenItem would be
  // refused until this is raised.
  const auto kind = fields.Int(kKind, 0, static_cast<int>(RewardType::StrengthenItem));
  const auto item = fields.Int(kItem);
  const auto count = fields.Int(kCount, 0, kMost);
  if (!kind || !item || !count) return std::nullopt;
  if (!HasItemRow(RewardType{*kind}, *item)) {
    fields.Report("no such item");
    return std::nullopt;
  }
  // An unreadable roll becomes Normal rather than costing the player the reward.
  const int roll = fields.Int(kRoll, 0, static_cast<int>(Roll::Round)).value_or(0);
  return Reward{*item, RewardType{*kind}, *count, Roll{roll}};
}

}  // namespace

ExploreData::ExploreData(int id) : dataTemp_(FindRow(id)) {
  if (dataTemp_) GetRewardList();
}

void ExploreData::GetRewardList() {
  for (int slot = 0; slot < dataTemp_->Data.RewardCount; ++slot) {
    const std::optional<Reward> reward = RollSlot(*dataTemp_, slot);
    if (!reward) {
      // Stops at the first slot that cannot be filled. The rewards of earlier slots stay, and
      // later slots are not tried.
      return LogError("Expedition {} has nothing to draw reward {} from", dataTemp_->Data.ID, slot);
    }
    listRewardItem.push_back(*reward);
  }
}

void ExploreData::SetTime(int seconds) {
  time_ = std::max(0, seconds);
  // Raised on each such call, even if the time was already 0 or the offer was not started.
  if (seconds <= 0) Raise(EventNameList::OnEndExplore);
}

void ExploreData::ReadData(std::string_view text) {
  const SavedFields fields(kKey, text, ',');
  // Too few fields or an unreadable id returns before anything is changed, so a newly built offer
  // then has no row.
  const std::optional<int> id = fields.Require(kOfferFieldCount) ? fields.Int(kId) : std::nullopt;
  if (!id) return;
  dataTemp_ = FindRow(*id);
  if (!dataTemp_) return fields.Report("no such expedition");

  isStart_ = fields.Flag(kStarted);
  listRewardItem.clear();
  for (const std::string_view record : SavedRecords(fields.Text(kRewards), '&')) {
    if (const std::optional<Reward> reward = ReadReward(record)) listRewardItem.push_back(*reward);
  }
  // Seconds that cannot be read are those of the whole expedition, which then never ends early.
  const int fallback = isStart_ ? dataTemp_->Data.Time : 0;
  // Comes last because it may raise OnEndExplore, by which time the rewards and the started mark
  // are in place. With 600 seconds saved and 200 offline, 400 remain; with 900 offline, the time
  // becomes 0 and the event is raised.
  SetTime(fields.Int(kSeconds, 0, kMost).value_or(fallback) - GameTools::GetOffLineTime());
}

std::string ExploreData::GetSaveStr() const {
  // Needs a row. An offer of row 12 with 300 seconds left, started, and one reward of kind 2, item
  // 7, count 5 and roll 1 gives "12,300,1,2_7_5_1&".
  std::string text = fmt::format("{},{},{:d},", dataTemp_->Data.ID, time_, isStart_);
  for (const Reward& reward : listRewardItem) {
    text += fmt::format("{}_{}_{}_{}&", static_cast<int>(reward.rewardType), reward.itemID,
                        reward.num, static_cast<int>(reward.roundType));
  }
  return text;
}

}  // namespace deepworks

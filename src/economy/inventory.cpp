/*
 * Holds the owned counts in ordered maps and stores each map as one text of short records, which
 * are checked one by one on loading. A change to the owned chests or boosters is saved at once
 * through the player record. Using a booster turns one owned piece into seconds in a second map,
 * keyed by multiple, and that map is stored only when its own save is called. Loading it takes off
 * the time away, so an endless booster needs a marker that no arithmetic may touch.
 */
#include "economy/inventory.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/player_info.h"
#include "economy/reward_screens.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

using Counts = OrderedMap<int, int>;

void WriteCounts(std::string_view key, const Counts& counts) {
  std::string text;
  // Chest 3 with 2 owned and chest 1 with 5 give "3,2;1,5;". Records follow the order of the map,
  // so that order comes back on loading.
  for (const auto& [id, count] : counts) text += fmt::format("{},{};", id, count);
  prefs::SetData(key, std::move(text));
}

// Leaves out each entry that cannot be read, whose id no row has in the column, or whose count is
// below `least`.
template <typename Module, typename Row>
Counts ReadCounts(std::string_view key, int Row::*column, int least = 0) {
  Counts counts;
  const std::string text = prefs::GetString(key);
  for (const std::string_view record : SavedRecords(text, ';')) {
    const SavedFields fields(key, record, ',');
    const std::optional<int> id = fields.Int(0);
    // The running boosters pass the endless marker as `least`, or their endless entries would be
    // dropped here.
    const std::optional<int> count = fields.Int(1, least, std::numeric_limits<int>::max());
    if (!id || !count) continue;
    if (FindByColumn(GetDataModule<Module>()->listData, column, *id)) {
      // If an id is repeated, the last readable record wins.
      counts[*id] = *count;
    } else {
      fields.Report("no such item");
    }
  }
  return counts;
}

// A negative count takes away. Nothing stops the result at 0, so ownership is checked before one
// is passed.
void AddCount(Counts& counts, int id, int count) { counts[id] = SaturatingAdd(counts[id], count); }

// Null unless at least one is owned.
int* FindOwned(Counts& counts, int id) {
  int* const count = counts.Find(id);
  return count && *count > 0 ? count : nullptr;
}

void AnnounceChests() {
  Raise(EventNameList::OnBoxCountChange);
  Playerinfo::Instance().SaveData();
}

}  // namespace

void Chests::AddBoxItem(int id, int count) {
  AddCount(DicBoxItem, id, count);
  // A new id would otherwise stay where the map put it, and the highest id must come first.
  std::ranges::sort(DicBoxItem, std::greater(), &Counts::value_type::first);
  AnnounceChests();
}

void Chests::OpenBoxItem(int id) {
  int* const owned = FindOwned(DicBoxItem, id);
  if (!owned) return;
  // The entry stays in the map at 0, which FindOwned treats like a missing one.
  --*owned;
  AnnounceChests();
}

int Chests::GetBoxItemCount() const {
  int sum = 0;
  for (const auto& [id, count] : DicBoxItem) sum = SaturatingAdd(sum, count);
  return sum;
}

void Chests::LoadChests() {
  DicBoxItem = ReadCounts<BoxItemDataModule>(prefs::PlayerInfo_BoxItem, &BoxItem_Item::ID);
}

void Chests::SaveChests() const { WriteCounts(prefs::PlayerInfo_BoxItem, DicBoxItem); }

int Boosters::GetStrengthenItemCount(int id) const {
  const int* const count = DicStrengthenItem.Find(id);
  return count ? *count : 0;
}

std::vector<RunningBooster> Boosters::RunningBoosters() const {
  std::vector<RunningBooster> running;
  for (const auto& [multiple, seconds] : DicUseStrengthenItem) {
    if (seconds > 0 || seconds == GameTools::kEndless) running.push_back({multiple, seconds});
  }
  return running;
}

void Boosters::AddStrengthenItem(int id, int count) {
  AddCount(DicStrengthenItem, id, count);
  Playerinfo::Instance().SaveData();
}

void Boosters::UseStrengthenItem(int id) {
  const auto* const booster = GetDataModule<StrengthenItemDataModule>()->GetDataByID(id);
  if (!booster || !FindOwned(DicStrengthenItem, id)) return;
  const StrengthenItem_Item& row = booster->Data;
  Port<RewardScreens>::Get().ShowWindow(
      {.iconName = row.Icon,
       .titleName = LanguageManager::ToString(text::kBoosterStarted),
       .isDes = true,
       .desInfo = LanguageManager::Fill(text::kBooster, row.Name)},
      {});

  // A multiple that is used for the first time starts from 0 seconds. Boosters of one multiple
  // share an entry, so 100 seconds left and a row of 600 make 700.
  int& seconds = DicUseStrengthenItem[row.Multiple];
  // Endless on either side wins, since the marker is not a number of seconds that could be added
  // to.
  const bool endless = seconds == GameTools::kEndless || row.Time == GameTools::kEndless;
  seconds = endless ? GameTools::kEndless : SaturatingAdd(seconds, row.Time);
  AddStrengthenItem(id, -1);
}

void Boosters::GetUseItem() {
  DicUseStrengthenItem = ReadCounts<StrengthenItemDataModule>(
      prefs::PlayerInfo_UseStrengthenItem, &StrengthenItem_Item::Multiple, GameTools::kEndless);
  const int time_away = GameTools::GetOffLineTime();
  DicUseStrengthenItemCopy = {};
  for (auto& [multiple, seconds] : DicUseStrengthenItem) {
    // Copied before the subtraction below, so that the copy keeps the stored seconds.
    DicUseStrengthenItemCopy[static_cast<float>(multiple)] = seconds;
    // Taking the larger value first stops the result at 0: after 500 seconds away, 300 left become
    // 500 - 500 = 0, and 900 become 400.
    if (seconds != GameTools::kEndless) seconds = std::max(seconds, time_away) - time_away;
  }
}

void Boosters::SaveUseItem() const {
  WriteCounts(prefs::PlayerInfo_UseStrengthenItem, DicUseStrengthenItem);
}

void Boosters::LoadOwnedBoosters() {
  DicStrengthenItem = ReadCounts<StrengthenItemDataModule>(prefs::PlayerInfo_StrengthenItem,
                                                           &StrengthenItem_Item::ID);
}

void Boosters::SaveOwnedBoosters() const {
  WriteCounts(prefs::PlayerInfo_StrengthenItem, DicStrengthenItem);
}

}  // namespace deepworks

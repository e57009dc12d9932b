#include "services/remote_settings/tuning.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "data/cells.h"
#include "data/data_module_manager.h"
#include "data/local_model.h"
#include "economy/game_configs.h"
#include "services/remote_settings/documents.h"

namespace deepworks {
namespace {

// Applies a number of at least `least`, and refuses a smaller one.
void ApplyNumber(std::string_view key, const JsonData::Number& value, int& constant,
                 int least = std::numeric_limits<int>::min()) {
  if (!value) return;
  if (*value < least) return RefuseRemoteValue(key, fmt::format("it is below {}", least));
  constant = *value;
}

void ApplyNumbers(const JsonData& tuning, GameConfigs& configs) {
  // A video that cut no time from an expedition would pay nothing.
  ApplyNumber("NowExploreDataVideoTime", tuning.NowExploreDataVideoTime,
              configs.NowExploreDataVideoTime, 1);
  ApplyNumber("ExploreCount", tuning.ExploreCount, configs.ExploreCount, 0);
  // A layer number is only ever compared with the layers opened, so any number is safe.
  ApplyNumber("ShowFlyRewardOpenLayer", tuning.ShowFlyRewardOpenLayer,
              configs.ShowFlyRewardOpenLayer);
  ApplyNumber("RefreshAdminCDOpenMineLayer", tuning.RefreshAdminCDOpenMineLayer,
              configs.RefreshAdminCDOpenMineLayer);
  ApplyNumber("VideoLevelUpOpenLayer", tuning.VideoLevelUpOpenLayer, configs.VideoLevelUpOpenLayer);
  ApplyNumber("CheckVideoLevelUpTime", tuning.CheckVideoLevelUpTime, configs.CheckVideoLevelUpTime,
              0);
  // Nothing reads it.
  ApplyNumber("VideoLevelUpCD", tuning.VideoLevelUpCD, configs.VideoLevelUpCD);
  ApplyNumber("DoubleRewardVideoDiamond", tuning.DoubleRewardVideoDiamond,
              configs.DoubleRewardVideoDiamond, 0);
  ApplyNumber("DoubleRewardVideoDiamondRefreshTime", tuning.DoubleRewardVideoDiamondRefreshTime,
              configs.DoubleRewardVideoDiamondRefreshTime, 0);
}

// Fills the array from the front of the list, whose further entries nothing would read.
template <std::size_t kSize>
bool TakeFirst(std::string_view key, const JsonData::Numbers& list, std::array<int, kSize>& array,
               int least) {
  if (!list) return false;
  if (list->size() < kSize) {
    RefuseRemoteValue(key, "it is too short");
    return false;
  }
  if (std::any_of(list->begin(), list->begin() + kSize, [&](int each) { return each < least; })) {
    RefuseRemoteValue(key, fmt::format("an entry is below {}", least));
    return false;
  }
  std::copy_n(list->begin(), kSize, array.begin());
  return true;
}

// Each band's counts must give at least one level, so that no video is offered for nothing.
void ApplyLevelBands(const JsonData& tuning, GameConfigs& configs) {
  const JsonData::Numbers& from = tuning.DicVideoLevelUpMinKey;
  const JsonData::Numbers& to = tuning.DicVideoLevelUpMaxKey;
  const JsonData::Numbers& least = tuning.DicVideoLevelUpMinValue;
  const JsonData::Numbers& most = tuning.DicVideoLevelUpMaxValue;
  if (!from && !to && !least && !most) return;

  constexpr std::string_view kKey = "DicVideoLevelUp";
  const auto length = [](const JsonData::Numbers& list) { return list ? list->size() : 0; };
  if (!from || std::min({length(to), length(least), length(most)}) < from->size()) {
    return RefuseRemoteValue(kKey, "a band lacks one of its four numbers");
  }
  if (from->empty()) return RefuseRemoteValue(kKey, "it has no band");
  decltype(configs.DicVideoLevelUp) bands;
  for (std::size_t i = 0; i < from->size(); ++i) {
    if ((*least)[i] < 1 || (*most)[i] < (*least)[i]) {
      return RefuseRemoteValue(kKey, "a band gives no level, or fewer at most than at least");
    }
    bands.push_back({{(*from)[i], (*to)[i]}, {(*least)[i], (*most)[i]}});
  }
  configs.DicVideoLevelUp = std::move(bands);
}

void ApplyLevelCounts(std::string_view key, const JsonData::Numbers& counts,
                      std::vector<int>& constant) {
  if (!counts) return;
  if (counts->empty()) return RefuseRemoteValue(key, "it is empty");
  if (counts->size() > GameConfigs::MineVideoLevelUpWeight.size()) {
    return RefuseRemoteValue(key, "it has more entries than there are weights");
  }
  if (std::ranges::any_of(*counts, [](int count) { return count < 1; })) {
    return RefuseRemoteValue(key, "a count gives no level");
  }
  constant = *counts;
}

// Asks the tables and not the data modules, which are gone for a moment at every change of site.
template <typename Model>
bool HasRow(int id) {
  LocalModelManager* const tables = DataModuleManger::Instance().localModelManager.get();
  return tables && tables->GetModelInstance<Model>().GetElementById(id);
}

// A reward that the step's video can pay: of a kind that a step grants, of an item that exists,
// and of at least one.
bool IsPayable(const RewardTriple& step) {
  const auto [type, item, count] = step;
  if (count < 1) return false;
  switch (RewardType{type}) {
    case RewardType::Gold:
    case RewardType::Diamond:
      return true;
    case RewardType::Box:
      return HasRow<BoxItem_ItemModel>(item);
    case RewardType::ScienceCoin:
      return HasRow<Item_ItemModel>(item);
    case RewardType::StrengthenItem:
      return HasRow<StrengthenItem_ItemModel>(item);
    case RewardType::Admin:
      break;
  }
  return false;
}

// Each of the day's video chests takes three videos: the first two pay a step each, and the third
// pays the chest, which the third step shows. Steps past the sixth are never read.
bool HasUsableSteps(const std::string& text, std::size_t day) {
  constexpr std::size_t kStepsPerChest = GameConfigs::DailyBoxStepsPerChest;
  const auto& chests = GameConfigs::ListDailyVideoBoxReward[day];
  const auto steps = ParseRewardSteps(text);
  if (!steps || steps->size() < chests.size() * kStepsPerChest) return false;
  for (std::size_t i = 0; i < chests.size() * kStepsPerChest; ++i) {
    const std::size_t chest = i / kStepsPerChest;
    const bool shows_chest = i % kStepsPerChest == kStepsPerChest - 1;
    const RewardTriple& step = (*steps)[i];
    if (shows_chest ? step != RewardTriple{static_cast<int>(RewardType::Box), chests[chest], 1}
                    : !IsPayable(step)) {
      return false;
    }
  }
  return true;
}

void ApplyChestSteps(const JsonData& tuning, GameConfigs& configs) {
  constexpr std::string_view kKey = "DailyBoxRewardArray";
  decltype(configs.DailyBoxRewardArray) days;
  const auto& served = tuning.DailyBoxRewardArray;
  if (!served) return;
  if (served->size() < days.size()) return RefuseRemoteValue(kKey, "it is too short");
  for (std::size_t day = 0; day < days.size(); ++day) {
    if (!HasUsableSteps((*served)[day], day)) {
      return RefuseRemoteValue(
          kKey, "a day lacks a step, or a step pays nothing, or does not show the day's chest");
    }
    days[day] = (*served)[day];
  }
  configs.DailyBoxRewardArray = std::move(days);
}

}  // namespace

void ApplyTuning(const JsonData& tuning, GameConfigs& configs) {
  ApplyNumbers(tuning, configs);
  // A flying reward comes when a count of ticks from 1 reaches them.
  TakeFirst("ShowFlyRewardTime", tuning.ShowFlyRewardTime, configs.ShowFlyRewardTime, 1);
  ApplyLevelBands(tuning, configs);
  ApplyLevelCounts("MineVideoMaxLevelUp_", tuning.MineVideoMaxLevelUp_,
                   configs.MineVideoMaxLevelUp);
  ApplyLevelCounts("MineVideoMinLevelUp_", tuning.MineVideoMinLevelUp_,
                   configs.MineVideoMinLevelUp);
  ApplyChestSteps(tuning, configs);
}

}  // namespace deepworks

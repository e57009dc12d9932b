#include "services/remote_settings/tuning.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/cells.h"
#include "data/data_module_manager.h"
#include "data/local_model.h"
#include "economy/game_configs.h"
#include "services/remote_settings/documents.h"

namespace deepworks {
namespace {

void ApplyNumbers(const JsonData& tuning, GameConfigs& configs) {
  const auto apply = [](const JsonData::Number& value, int& constant) {
    if (value) constant = *value;
  };
  apply(tuning.NowExploreDataVideoTime, configs.NowExploreDataVideoTime);
  apply(tuning.ExploreCount, configs.ExploreCount);
  apply(tuning.ShowFlyRewardOpenLayer, configs.ShowFlyRewardOpenLayer);
  apply(tuning.RefreshAdminCDOpenMineLayer, configs.RefreshAdminCDOpenMineLayer);
  apply(tuning.VideoLevelUpOpenLayer, configs.VideoLevelUpOpenLayer);
  apply(tuning.CheckVideoLevelUpTime, configs.CheckVideoLevelUpTime);
  apply(tuning.VideoLevelUpCD, configs.VideoLevelUpCD);
  apply(tuning.DoubleRewardVideoDiamond, configs.DoubleRewardVideoDiamond);
  apply(tuning.DoubleRewardVideoDiamondRefreshTime, configs.DoubleRewardVideoDiamondRefreshTime);
}

// Fills the array from the front of the list, whose further entries nothing would read.
template <typename T, std::size_t kSize>
bool TakeFirst(std::string_view key, const std::optional<std::vector<T>>& list,
               std::array<T, kSize>& array) {
  if (!list) return false;
  if (list->size() < kSize) {
    RefuseRemoteValue(key, "it is too short");
    return false;
  }
  std::copy_n(list->begin(), kSize, array.begin());
  return true;
}

void ApplyLevelBands(const JsonData& tuning, GameConfigs& configs) {
  const JsonData::Numbers& from = tuning.DicVideoLevelUpMinKey;
  const JsonData::Numbers& to = tuning.DicVideoLevelUpMaxKey;
  const JsonData::Numbers& least = tuning.DicVideoLevelUpMinValue;
  const JsonData::Numbers& most = tuning.DicVideoLevelUpMaxValue;
  if (!from && !to && !least && !most) return;

  const auto length = [](const JsonData::Numbers& list) { return list ? list->size() : 0; };
  if (!from || std::min({length(to), length(least), length(most)}) < from->size()) {
    return RefuseRemoteValue("DicVideoLevelUp", "a band lacks one of its four numbers");
  }
  configs.DicVideoLevelUp.clear();
  for (std::size_t i = 0; i < from->size(); ++i) {
    configs.DicVideoLevelUp.push_back({{(*from)[i], (*to)[i]}, {(*least)[i], (*most)[i]}});
  }
}

void ApplyLevelCounts(std::string_view key, const JsonData::Numbers& counts,
                      std::vector<int>& constant) {
  if (!counts) return;
  if (counts->empty()) return RefuseRemoteValue(key, "it is empty");
  if (counts->size() > GameConfigs::MineVideoLevelUpWeight.size()) {
    return RefuseRemoteValue(key, "it has more entries than there are weights");
  }
  constant = *counts;
}

// Asks the tables and not the data modules, which are gone for a moment at every change of site.
template <typename Model>
bool HasRow(int id) {
  LocalModelManager* const tables = DataModuleManger::Instance().localModelManager.get();
  return tables && tables->GetModelInstance<Model>().GetElementById(id);
}

bool IsKnownReward(const RewardTriple& step) {
  const auto [type, item, count] = step;
  switch (RewardType{type}) {
    case RewardType::Box:
      return HasRow<BoxItem_ItemModel>(item);
    case RewardType::ScienceCoin:
      return HasRow<Item_ItemModel>(item);
    case RewardType::StrengthenItem:
      return HasRow<StrengthenItem_ItemModel>(item);
    default:
      return true;
  }
}

bool HasUsableSteps(const std::string& day) {
  const auto steps = ParseRewardSteps(day);
  return steps && !steps->empty() && std::ranges::all_of(*steps, IsKnownReward);
}

void ApplyChestSteps(const JsonData& tuning, GameConfigs& configs) {
  constexpr std::string_view kKey = "DailyBoxRewardArray";
  decltype(configs.DailyBoxRewardArray) days;
  if (!TakeFirst(kKey, tuning.DailyBoxRewardArray, days)) return;
  if (!std::ranges::all_of(days, HasUsableSteps)) {
    return RefuseRemoteValue(kKey, "a day's steps are malformed or name an unknown item");
  }
  configs.DailyBoxRewardArray = std::move(days);
}

}  // namespace

void ApplyTuning(const JsonData& tuning, GameConfigs& configs) {
  ApplyNumbers(tuning, configs);
  TakeFirst("ShowFlyRewardTime", tuning.ShowFlyRewardTime, configs.ShowFlyRewardTime);
  ApplyLevelBands(tuning, configs);
  ApplyLevelCounts("MineVideoMaxLevelUp_", tuning.MineVideoMaxLevelUp_,
                   configs.MineVideoMaxLevelUp);
  ApplyLevelCounts("MineVideoMinLevelUp_", tuning.MineVideoMinLevelUp_,
                   configs.MineVideoMinLevelUp);
  ApplyChestSteps(tuning, configs);
}

}  // namespace deepworks

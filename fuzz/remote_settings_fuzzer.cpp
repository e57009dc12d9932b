// A remote settings document, read as both the tuning and the switch document, and the tuning
// applied to a fresh set of settings over the real tables. What is applied must be usable and take
// nothing from the player: every day of the daily chests six steps or more, each paying at least
// one of something, no more level counts than weights, every free level-up at least one level, and
// no time, count or bonus below nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ranges>

#include "data/cells.h"
#include "data/data_module_manager.h"
#include "economy/game_configs.h"
#include "engine/core/log.h"
#include "services/remote_settings/documents.h"
#include "services/remote_settings/tuning.h"
#include "support/fuzz_game.h"

namespace {

using namespace deepworks;

void CheckApplied(const GameConfigs& configs, std::string_view input) {
  for (const std::string& day : configs.DailyBoxRewardArray) {
    const auto steps = ParseRewardSteps(day);
    if (!steps || steps->size() < 6) fuzz::Fail("a day of the daily chests lacks steps", input);
    for (const auto& [kind, item, count] : *steps | std::views::take(6)) {
      if (count < 1 || kind == static_cast<int>(RewardType::Admin)) {
        fuzz::Fail("a step of the daily chests pays nothing", input);
      }
    }
  }
  for (const auto* counts : {&configs.MineVideoMaxLevelUp, &configs.MineVideoMinLevelUp}) {
    if (counts->empty() || counts->size() > GameConfigs::MineVideoLevelUpWeight.size()) {
      fuzz::Fail("the free levels' counts do not match their weights", input);
    }
    if (std::ranges::any_of(*counts, [](int count) { return count < 1; })) {
      fuzz::Fail("a free level-up gives no level", input);
    }
  }
  if (configs.DicVideoLevelUp.empty()) fuzz::Fail("there is no band of free levels", input);
  for (const auto& [levels, counts] : configs.DicVideoLevelUp) {
    if (counts[0] < 1 || counts[1] < counts[0]) fuzz::Fail("a band gives no level", input);
  }
  if (std::ranges::any_of(configs.ShowFlyRewardTime, [](int ticks) { return ticks < 1; }) ||
      configs.NowExploreDataVideoTime < 1 || configs.ExploreCount < 0 ||
      configs.CheckVideoLevelUpTime < 0 || configs.DoubleRewardVideoDiamond < 0 ||
      configs.DoubleRewardVideoDiamondRefreshTime < 0) {
    fuzz::Fail("a time, a count or a bonus is below what it may be", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzGame game;
  static const bool registered = (DataModuleManger::Instance().RegisterDataModule(), true);
  (void)registered;
  const std::string_view text = fuzz::Text(data, size);

  if (const auto tuning = JsonData::Read(text)) {
    GameConfigs configs;
    ApplyTuning(*tuning, configs);
    CheckApplied(configs, text);
  }
  JsonDovoVazData::Read(text);
  engine::TakeProblems();
  return 0;
}

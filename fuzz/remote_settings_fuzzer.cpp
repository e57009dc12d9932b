// A remote settings document, read as both the tuning and the switch document, and the tuning
// applied to a fresh set of settings over the real tables. What is applied must be usable: every
// day of the daily chests made of steps that name known items, and no more level counts than
// weights.
#include <cstddef>
#include <cstdint>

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
    if (!steps || steps->empty()) fuzz::Fail("a day of the daily chests has no steps", input);
  }
  for (const auto* counts : {&configs.MineVideoMaxLevelUp, &configs.MineVideoMinLevelUp}) {
    if (counts->empty() || counts->size() > GameConfigs::MineVideoLevelUpWeight.size()) {
      fuzz::Fail("the free levels' counts do not match their weights", input);
    }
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

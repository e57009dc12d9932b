// What loading and saving cost for a game with all 15 sites built, on a real preference file.

#include <benchmark/benchmark.h>

#include "data/data_module_manager.h"
#include "driver/driver.h"
#include "driver/saved_game.h"
#include "economy/game_manager.h"
#include "economy/player_info.h"
#include "engine/assets/asset_store.h"
#include "engine/preferences.h"
#include "production/actors/mining_area.h"
#include "support/temp_folder.h"

namespace deepworks {
namespace {

driver::Options PrepareLateGame(const test::TempFolder& folder) {
  const driver::Options options{.devices = {.data_folder = folder.Path()}};
  driver::Prepare(options.devices, driver::LateGame());
  return options;
}

// From the files to the player record: the preferences, every table and every site.
void LoadTablesAndSavedGame(benchmark::State& state) {
  const test::TempFolder folder;
  driver::Driver game(PrepareLateGame(folder));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Preferences(game.Devices().preference_file));
    game.GetEngine().Assets().ReleaseUnused();
    DataModuleManger::Instance().RegisterDataModule();
    Playerinfo::Instance().Init();
  }
}
BENCHMARK(LoadTablesAndSavedGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sites, the gold and the quit times all change each time, as they do in play.
void Checkpoint(benchmark::State& state) {
  const test::TempFolder folder;
  driver::Driver game(PrepareLateGame(folder));
  game.Wait(1);
  Miner& layer = GameTools::GetNowActor<MiningArea>()->ListMiner().front();
  double amount = 0;
  for (auto _ : state) {
    layer.SetCumulativeMine(++amount);
    Playerinfo::Instance().SetGold(amount);
    game.Devices().clock.Advance(std::chrono::seconds(1));
    if (!GameManager::Instance().Checkpoint()) state.SkipWithError("nothing was saved");
  }
}
BENCHMARK(Checkpoint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace deepworks

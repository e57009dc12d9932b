// What the formulas that run in every frame cost, and the player record's share of a checkpoint,
// on a site with every layer open.

#include <benchmark/benchmark.h>

#include "data/data_module_manager.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/process.h"
#include "production/actors/mining_area.h"
#include "support/fake_devices.h"

namespace deepworks {
namespace {

using namespace NumericalFormula;

constexpr ActorType kDiggers = ActorType::MiningArea;

// Runs the setup before the timed loop, and again whenever the library calls this function with
// another iteration count. The order matters: the process comes before the singletons are used,
// the tables before the player record, and the gold after Init, which loads the record. The
// devices are declared first so that they outlive the process that uses them.
void Economy(benchmark::State& state, void (*work)()) {
  test::FakeDevices devices;
  const Process process(devices.All(), {.asset_roots = {ASSET_DIR}});
  DataModuleManger::Instance().RegisterDataModule();
  Playerinfo::Instance().Init();
  Playerinfo::Instance().SetGold(1e180);
  for (Miner& layer : GameTools::GetNowActor<MiningArea>()->ListMiner()) {
    layer.SetMineLockType(MineLockType::Unlock);
  }
  for (auto _ : state) work();
}

// The lambdas capture nothing, which lets them convert to the plain function pointer that Economy
// takes.
BENCHMARK_CAPTURE(Economy, WorkSpeed, [] { GetWorkSpeed(kDiggers, 1, 1, true); });
BENCHMARK_CAPTURE(Economy, NextLevelPrice, [] { GetLevelUpSpend(1, 2, kDiggers); });
BENCHMARK_CAPTURE(Economy, AffordEveryLevel, [] { GetMaxLevelUp(1, kDiggers); });
BENCHMARK_CAPTURE(Economy, SiteIncome, [] { GetScendGoldByMine(1, true); });
BENCHMARK_CAPTURE(Economy, AddGold, [] { Playerinfo::Instance().AddGold(1); });
// Repeats the Init of the setup, so it times loading over a record that is already in place.
BENCHMARK_CAPTURE(Economy, LoadRecord, [] { Playerinfo::Instance().Init(); });
BENCHMARK_CAPTURE(Economy, SaveRecord, [] { Playerinfo::Instance().SaveCollections(); });

}  // namespace
}  // namespace deepworks

// What loading and saving the sites cost late in a game: all 15 open to the last layer, each with
// the given number of managers for every actor.

#include <benchmark/benchmark.h>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "engine/assets/asset_store.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/process.h"
#include "platform/storage/sqlite_preference_file.h"
#include "production/actors/mining_area.h"
#include "support/fake_devices.h"
#include "support/temp_folder.h"

namespace deepworks {
namespace {

// Far below a double's limit near 1.8e308, so sums over many stocks of this size stay finite too.
constexpr double kLateGold = 1.23456789012345e60;

// The members are initialised before the constructor's body runs, so the process already exists
// when the modules are registered. They are destroyed in reverse order, so the process ends before
// the file, folder and fakes it was given.
class LateGame {
 public:
  explicit LateGame(int managers) {
    DataModuleManger::Instance().RegisterDataModule();
    MineDataModule& mines = *GetDataModule<MineDataModule>();
    for (auto& continent : GetDataModule<MainlandDataModule>()->listData) {
      continent.SetIsUnlock(true);
    }
    for (MineDataItem& site : mines.listData) {
      site.SetIsUnlock(true);
      mines.OnChangeMine(&site);
      GameTools::ClearData();
      Develop(site, managers);
    }
    // LoadTablesAndSites registers the modules again, and these saved texts are what it then reads
    // back.
    DataModuleManger::Instance().SaveData(kNoReset);
  }

 private:
  static void Develop(MineDataItem& site, int managers) {
    for (Miner& layer : site.miningArea->ListMiner()) {
      layer.SetMineLockType(MineLockType::Unlock);
      layer.SetLevel(400);
      layer.SetCumulativeMine(kLateGold);
    }
    for (const ActorType type : kActorTypes) {
      for (int i = 0; i < managers; ++i) {
        // Deals the managers out over layers 1 to MineLayer in turn: with five layers, the seventh
        // manager (i = 6) goes to layer 2.
        site.GetActor(type)->AddAdministrators(kLateGold, false, i % site.Data.MineLayer + 1);
      }
    }
  }

  test::FakeDevices fakes_;
  test::TempFolder folder_;
  platform::SqlitePreferenceFile file_{folder_.Path()};
  Process process_{{fakes_.graphics, fakes_.audio, fakes_.http, fakes_.bridge, fakes_.host,
                    fakes_.clock, fakes_.random, file_, fakes_.store},
                   {.asset_roots = {ASSET_DIR}}};
};

void LoadTablesAndSites(benchmark::State& state) {
  const LateGame game(static_cast<int>(state.range()));
  for (auto _ : state) {
    // Lets go of table files that nothing holds, so that each pass reads them anew instead of
    // finding them loaded.
    Engine::Current().Assets().ReleaseUnused();
    DataModuleManger::Instance().RegisterDataModule();
  }
}
BENCHMARK(LoadTablesAndSites)
    ->ArgName("managers")
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// One stock changes between saves, so each commit writes the whole text.
void SaveAndCommitSites(benchmark::State& state) {
  const LateGame game(static_cast<int>(state.range()));
  Miner& layer = *GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(1);
  double stock = 0;
  for (auto _ : state) {
    // Counting from zero makes each value differ from the last; adding one to a stock as large as
    // kLateGold would leave the double unchanged.
    layer.SetCumulativeMine(++stock);
    DataModuleManger::Instance().SaveData(kNoReset);
    Engine::Current().Prefs().Commit();
  }
}
BENCHMARK(SaveAndCommitSites)
    ->ArgName("managers")
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace deepworks

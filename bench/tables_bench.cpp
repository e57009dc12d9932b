// What reading every table and building every data module costs, as each change of site does.

#include <benchmark/benchmark.h>

#include "data/data_module_manager.h"
#include "engine/assets/asset_store.h"
#include "framework/process.h"
#include "support/fake_devices.h"

namespace deepworks {
namespace {

void RegisterDataModules(benchmark::State& state) {
  test::FakeDevices devices;
  Process process(devices.All(), {.asset_roots = {ASSET_DIR}});
  for (auto _ : state) {
    process.GetEngine().Assets().ReleaseUnused();
    DataModuleManger::Instance().RegisterDataModule();
  }
}
BENCHMARK(RegisterDataModules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace deepworks

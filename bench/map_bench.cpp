// The world map of a late game: its opening, its panning and zooming, and the travel between sites.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "driver/driver.h"
#include "driver/saved_game.h"
#include "economy/game_manager.h"
#include "framework/views/view_manager.h"
#include "screens/main/map/map_view.h"
#include "support/temp_folder.h"

namespace {

using deepworks::MapView;
using deepworks::ViewManager;

constexpr char kPicture[] = "MapView/GroupMap/Map";
// Enough for a load and its fades.
constexpr double kLoadSeconds = 3;

class World {
 public:
  explicit World(const driver::SavedGame& saved) {
    const driver::Options options{.devices = {.data_folder = folder_.Path()}};
    driver::Prepare(options.devices, saved);
    game_.emplace(options);
    game_->Wait(kLoadSeconds);
    Frame();
  }

  driver::Driver& Game() { return *game_; }
  void Frame() {
    game_->Step();
    game_->GetEngine().Draw();
  }

 private:
  deepworks::test::TempFolder folder_;
  std::optional<driver::Driver> game_;
};

// From the call to the first picture, with nothing of the map loaded or rasterised.
void OpenMap(benchmark::State& state, driver::SavedGame (*saved)()) {
  std::optional<World> world;
  for (auto _ : state) {
    state.PauseTiming();
    world.emplace(saved());
    state.ResumeTiming();
    ViewManager::Instance().OpenView<MapView>();
    world->Frame();
  }
}
BENCHMARK_CAPTURE(OpenMap, early, driver::EarlyGame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenMap, late, driver::LateGame)->Iterations(5)->Unit(benchmark::kMillisecond);

// Circles over all three continents, at the first scale or with the wheel going up and down.
void MoveMap(benchmark::State& state, driver::SavedGame (*saved)(), float notches) {
  constexpr engine::Vec2 kRadius{800, 1500};
  constexpr float kTurnPerFrame = 0.02f;
  World world(saved());
  ViewManager::Instance().OpenView<MapView>();
  world.Frame();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const float angle = kTurnPerFrame * static_cast<float>(milliseconds.size());
    const auto start = std::chrono::steady_clock::now();
    world.Game().Find(kPicture)->SetLocalPosition(kRadius *
                                                  engine::Vec2(std::cos(angle), std::sin(angle)));
    world.Game().GetEngine().Wheel(notches * std::sin(angle * 3), {270, 480});
    world.Frame();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(took.count());
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK_CAPTURE(MoveMap, pan_early, driver::EarlyGame, 0)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveMap, pan_late, driver::LateGame, 0)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveMap, zoom_early, driver::EarlyGame, 0.3f)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveMap, zoom_late, driver::LateGame, 0.3f)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

// Goes round all the sites, drawing the map and each site. The heap is read at the same site in an
// early round, when the caches are full, and in the last.
void ChangeSite(benchmark::State& state) {
  constexpr int kSites = 15;
  constexpr int kWarmChanges = 5 * kSites;
  World world(driver::LateGame());
  int changes = 0;
  for (auto _ : state) {
    ViewManager::Instance().OpenView<MapView>();
    world.Frame();
    deepworks::GameManager::Instance().ChangeMine(changes % kSites + 1, /*isResetGame=*/false);
    world.Game().Wait(kLoadSeconds);
    world.Frame();
    if (++changes % kSites != 0) continue;
    const struct mallinfo2 heap = mallinfo2();
    state.counters[changes <= kWarmChanges ? "heap_warm_MB" : "heap_last_MB"] =
        static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
  }
  if (!world.Game().Problems().empty()) state.SkipWithError("the game recorded a problem");
}
BENCHMARK(ChangeSite)->Iterations(210)->Unit(benchmark::kMillisecond);

}  // namespace

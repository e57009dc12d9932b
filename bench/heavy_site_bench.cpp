// The real game on its heaviest site: every level at its highest, and a manager at every post.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "driver/driver.h"
#include "driver/saved_game.h"
#include "frame_times.h"
#include "support/temp_folder.h"

namespace {

constexpr char kContent[] = "MainView/Scroll View/Viewport/Content";
// The game holds a level at its table's last.
constexpr int kAboveEveryLevel = 100'000;
// Enough to load, and for every figure to have set off.
constexpr double kSettleSeconds = 10;
constexpr int kFrames = 1200;
// In canvas units a frame: a brisk flick.
constexpr float kScrollSpeed = 23.7f;
// With the view here, rows fill the screen at eight layers as they do at thirty.
constexpr float kAmongRows = 1400;

class HeavySite {
 public:
  explicit HeavySite(std::int64_t layers) {
    const driver::Options options{.devices = {.data_folder = folder_.Path()}};
    driver::SavedGame saved = driver::MiddleGame();
    saved.sites = {{.layers = static_cast<int>(layers),
                    .level = kAboveEveryLevel,
                    .lift_level = kAboveEveryLevel,
                    .storehouse_level = kAboveEveryLevel,
                    .managers = true}};
    driver::Prepare(options.devices, saved);
    game_.emplace(options);
    game_->Wait(kSettleSeconds);
  }

  driver::Driver& Game() { return *game_; }
  float ScrollRange() { return game_->Find(kContent)->SizeDelta().y; }
  void ScrollTo(float position) { game_->Find(kContent)->SetAnchoredPosition({0, position}); }

 private:
  deepworks::test::TempFolder folder_;
  std::optional<driver::Driver> game_;
};

// Times a step and its drawing for each frame, with the view where `position_at(frame)` puts it.
template <typename PositionAt>
void TimeFrames(benchmark::State& state, HeavySite& site, PositionAt position_at) {
  bench::FrameTimes frames;
  frames.Start();
  for (auto _ : state) {
    site.ScrollTo(position_at(static_cast<float>(frames.Count())));
    const auto start = std::chrono::steady_clock::now();
    site.Game().Step();
    site.Game().GetEngine().Draw();
    frames.Add(std::chrono::steady_clock::now() - start);
  }
  frames.Report(state, "frame");
  if (!site.Game().Problems().empty()) state.SkipWithError("the game recorded a problem");
}

// The mean includes each second's tick and checkpoint.
void StepHeavySite(benchmark::State& state) {
  HeavySite site(state.range(0));
  for (auto _ : state) site.Game().Step();
}
// At several counts of layers, to show how the step grows with them.
BENCHMARK(StepHeavySite)
    ->ArgName("layers")
    ->Arg(1)
    ->Arg(8)
    ->Arg(15)
    ->Arg(30)
    ->Iterations(30000)
    ->Unit(benchmark::kMicrosecond);

void DrawHeavySiteStill(benchmark::State& state) {
  HeavySite site(state.range(0));
  TimeFrames(state, site, [](float) { return kAmongRows; });
}

void DrawHeavySiteScrolling(benchmark::State& state) {
  HeavySite site(state.range(0));
  TimeFrames(state, site, [range = site.ScrollRange()](float frame) {
    return std::abs(range - std::fmod(frame * kScrollSpeed, 2 * range));
  });
}

void AtEightAndThirtyLayers(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("layers")->Arg(8)->Arg(30)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}
BENCHMARK(DrawHeavySiteStill)->Apply(AtEightAndThirtyLayers);
BENCHMARK(DrawHeavySiteScrolling)->Apply(AtEightAndThirtyLayers);

}  // namespace

// Every screen, panel and pop-up that the tour stops at, early and late in a game with purchases
// on: the frames of its opening, and then its frames still and while a finger scrolls it. Each
// stop starts a game of its own, which takes the steps before it without drawing and then draws
// one frame, so that only what was on the screen before has been rasterised. A walk's first stop
// follows the loading screen: the frames that paint the whole main screen, while the full loading
// bar stays on view, until the first that shows it belong to the launch and are timed apart.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/inspector.h"
#include "engine/ui/scroll_view.h"
#include "frame_times.h"
#include "platform/graphics/offscreen_graphics.h"
#include "support/temp_folder.h"
#include "tour/tour.h"
#include "tour/walks.h"

namespace bench {
namespace {

constexpr double kStillSeconds = 2;
constexpr std::size_t kMostHeldFrames = 60;
// Flicks one way, then the other, each so many frames long.
constexpr int kStrokes = 8;
constexpr int kStrokeFrames = 20;
// Of the scrolling view's size, along both axes, so that either kind of view follows it.
constexpr float kStrokeShare = 0.3f;

// The largest view on the screen that a finger scrolls, if any.
engine::Node* ScrollingView(driver::Driver& game, const std::string& screen) {
  const engine::Node* const top = game.Find(screen);
  if (!top) return nullptr;
  const driver::Inspector inspector(game.GetEngine());
  engine::Node* largest = nullptr;
  float largest_area = 0;
  for (const engine::ScrollView* view :
       top->Collect<engine::ScrollView>(engine::Node::Among::kActive)) {
    const engine::Vec2 size = inspector.Describe(view->Owner()).rect.Size();
    if (size.x * size.y > largest_area) {
      largest = &view->Owner();
      largest_area = size.x * size.y;
    }
  }
  return largest;
}

void Scroll(driver::Driver& game, const engine::Node& view) {
  const engine::Rect rect = driver::Inspector(game.GetEngine()).Describe(view).rect;
  const engine::Vec2 stroke = rect.Size() * kStrokeShare;
  for (int i = 0; i < kStrokes; ++i) {
    const engine::Vec2 along = i < kStrokes / 2 ? -stroke : stroke;
    const engine::Vec2 from = rect.Center() - along / 2.0f;
    game.Drag(from, from + along, static_cast<double>(kStrokeFrames) / engine::kStepsPerSecond);
  }
}

void OpenStop(benchmark::State& state, const tour::Walk& walk, std::size_t index) {
  const tour::Stop& stop = walk.stops[index];
  FrameTimes loaded;
  FrameTimes opening;
  FrameTimes still;
  FrameTimes scrolling;
  for (auto _ : state) {
    const deepworks::test::TempFolder folder;
    tour::Options options;
    options.driver.devices.data_folder = folder.Path();
    options.driver.game.settings.purchases = true;
    std::optional<driver::Driver> started;
    tour::Begin(walk, options, started);
    driver::Driver& game = *started;
    for (std::size_t before = 0; before < index; ++before) tour::Reach(game, walk.stops[before]);
    // Each timing starts from the frame before it, so that it needs no time of its own.
    const auto time = [&game](FrameTimes& times) {
      times.Start();
      game.DrawEveryFrame([&times](driver::Driver::FrameTime took) { times.Add(took); });
    };
    // From here on the frames are drawn as in a window.
    platform::OffscreenGraphics& picture = game.Devices().graphics;
    if (index == 0) {
      picture.LimitPainting(platform::Drawer::kWindowPainting);
      time(loaded);
      const std::size_t shown = picture.FramesShown();
      while (picture.FramesShown() == shown) {
        if (loaded.Count() >= kMostHeldFrames) {
          return state.SkipWithError("the main screen never showed after the loading screen");
        }
        game.Step();
      }
    } else {
      game.Step();
      game.GetEngine().Draw();
      picture.LimitPainting(platform::Drawer::kWindowPainting);
    }
    time(opening);
    tour::Reach(game, stop);
    time(still);
    game.Wait(kStillSeconds);
    const std::string screen = stop.shows.substr(0, stop.shows.find('/'));
    if (const engine::Node* view = ScrollingView(game, screen)) {
      time(scrolling);
      Scroll(game, *view);
    }
    game.DrawEveryFrame({});
    if (const std::vector<std::string> problems = game.Problems(); !problems.empty()) {
      state.SkipWithError(fmt::format("the game recorded a problem: {}", problems.front()).c_str());
    }
  }
  loaded.Report(state, "loaded");
  state.counters["loaded_frames"] = static_cast<double>(loaded.Count());
  opening.Report(state, "open");
  state.counters["open_frames"] = static_cast<double>(opening.Count());
  still.Report(state, "still");
  scrolling.Report(state, "scroll");
}

}  // namespace

void RegisterScreens() {
  for (const bool late : {false, true}) {
    // They live as long as the process, for the benchmarks that refer to them.
    const auto& walks = *new std::vector<tour::Walk>(tour::Walks(late, /*purchases=*/true));
    for (const tour::Walk& walk : walks) {
      for (std::size_t index = 0; index < walk.stops.size(); ++index) {
        const std::string name =
            fmt::format("Screen/{}/{}", late ? "late" : "early", walk.stops[index].name);
        benchmark::RegisterBenchmark(name.c_str(), OpenStop, walk, index)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
}

}  // namespace bench

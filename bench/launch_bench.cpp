// From the start of the process to the first frame that shows the main screen and in which it takes
// a tap, on a late game, through the loading screen. The frames are paced and drawn as a window
// paces and draws them, sixty a second, so that the loading screen's frames take at least their
// time on a display. Run it alone, in a process of its own, for a cold start:
// scripts/bench --benchmark_filter=^Launch$

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "driver/driver.h"
#include "driver/saved_game.h"
#include "economy/game_manager.h"
#include "platform/graphics/offscreen_graphics.h"
#include "platform/window/frame_pacer.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr char kMainButton[] = "MainView/GroupBottom/Left/btnShop";
constexpr int kMostFrames = 600;

// How long the process has run, from the kernel's record of its start, to its clock tick.
Milliseconds SinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The name in parentheses may hold spaces, so fields are counted from its end.
  std::getline(stat, field, ')');
  constexpr int kStartTimeAfterName = 20;
  for (int i = 0; i < kStartTimeAfterName; ++i) stat >> field;
  const double started_s = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::duration<double>(static_cast<double>(now.tv_sec) +
                                       static_cast<double>(now.tv_nsec) * 1e-9 - started_s);
}

// In a child process, so that this one loads nothing of the game before it starts. Gives how long
// that took.
Milliseconds PrepareApart(const platform::HeadlessOptions& devices) {
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    driver::Prepare(devices, driver::LateGame());
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw driver::Failure("no saved game");
  return Clock::now() - start;
}

bool TakesTaps(driver::Driver& game) {
  if (!deepworks::GameManager::Instance().IsPlaying() || !game.Find(kMainButton)) return false;
  return game.Describe(kMainButton).tappable.value_or(false);
}

void Launch(benchmark::State& state) {
  int frames = 0;
  double launch_ms = 0;
  // Of all the process's threads, which the preparing child does not count in.
  double cpu_ms = 0;
  for (auto _ : state) {
    const deepworks::test::TempFolder folder;
    const driver::Options options{.devices = {.data_folder = folder.Path()}};
    const Milliseconds preparing = PrepareApart(options.devices);

    driver::Driver game(options);
    platform::OffscreenGraphics& screen = game.Devices().graphics;
    screen.LimitPainting(platform::Drawer::kWindowPainting);
    platform::FramePacer pacer(Clock::now());
    for (;;) {
      const int steps = pacer.TakeSteps(Clock::now());
      game.Step(steps);
      const std::size_t shown = screen.FramesShown();
      if (steps > 0) {
        game.GetEngine().Draw();
        ++frames;
      }
      if (screen.FramesShown() > shown && TakesTaps(game)) break;
      if (frames > kMostFrames) return state.SkipWithError("the main screen takes no tap");
      std::this_thread::sleep_until(pacer.NextStepDue());
    }
    launch_ms = (SinceProcessStart() - preparing).count();
    timespec processor{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
    cpu_ms =
        static_cast<double>(processor.tv_sec) * 1e3 + static_cast<double>(processor.tv_nsec) * 1e-6;
  }
  state.counters["launch_ms"] = launch_ms;
  state.counters["launch_cpu_ms"] = cpu_ms;
  state.counters["frames"] = frames;
}
BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

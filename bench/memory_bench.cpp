// The driver's memory after a tour of every screen and every site, and then over a day of play
// that follows a first day, in which the caches fill.
// Run it alone, in a process of its own: scripts/bench --benchmark_filter=^Memory/

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/saved_game.h"
#include "economy/game_manager.h"
#include "framework/views/view_manager.h"
#include "screens/main/map/map_view.h"
#include "support/temp_folder.h"
#include "tour/tour.h"
#include "tour/walks.h"

namespace bench {
namespace {

using deepworks::GameManager;
using deepworks::MapView;
using deepworks::ViewManager;

constexpr int kSites = 15;
// A first day, in which the caches and the heap fill, and the day that is measured.
constexpr int kHoursPerDay = 24;
constexpr double kSecondsPerHour = 3600;
// Enough for a site to load and its figures to set off, drawn.
constexpr double kVisitSeconds = 3;

// The process's resident memory, and its peak, in MB.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}
double Resident() { return StatusMegabytes("VmRSS"); }
double Peak() { return StatusMegabytes("VmHWM"); }

// The growth per hour of the line that fits the samples best.
double Slope(const std::vector<double>& samples) {
  const auto n = static_cast<double>(samples.size());
  double sum_x = 0;
  double sum_y = 0;
  double sum_xx = 0;
  double sum_xy = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto x = static_cast<double>(i);
    sum_x += x;
    sum_y += samples[i];
    sum_xx += x * x;
    sum_xy += x * samples[i];
  }
  return (n * sum_xy - sum_x * sum_y) / (n * sum_xx - sum_x * sum_x);
}

// The mean of so many samples from the start, or from the end when negative.
double MeanOf(const std::vector<double>& samples, int count) {
  const auto first = count > 0 ? samples.begin() : samples.end() + count;
  const auto last = count > 0 ? samples.begin() + count : samples.end();
  double sum = 0;
  for (auto sample = first; sample != last; ++sample) sum += *sample;
  return sum / std::abs(count);
}

void DrawNothing(driver::Driver::FrameTime) {}

// Every stop of every walk, drawn.
void TourScreens(benchmark::State& state) {
  for (const bool late : {false, true}) {
    for (const tour::Walk& walk : tour::Walks(late, /*purchases=*/true)) {
      const deepworks::test::TempFolder folder;
      tour::Options options;
      options.driver.devices.data_folder = folder.Path();
      options.driver.game.settings.purchases = true;
      std::optional<driver::Driver> game;
      tour::Begin(walk, options, game);
      game->DrawEveryFrame(DrawNothing);
      for (const tour::Stop& stop : walk.stops) tour::Reach(*game, stop);
      if (!game->Problems().empty()) state.SkipWithError("the game recorded a problem");
    }
  }
}

// Over the map, as a player goes.
void Visit(driver::Driver& game, int site) {
  ViewManager::Instance().OpenView<MapView>();
  game.Step();
  GameManager::Instance().ChangeMine(site, /*isResetGame=*/false);
  game.Wait(kVisitSeconds);
}

void Memory(benchmark::State& state) {
  for (auto _ : state) {
    TourScreens(state);
    const deepworks::test::TempFolder folder;
    const driver::Options options{.devices = {.data_folder = folder.Path()}};
    driver::Prepare(options.devices, driver::LateGame());
    driver::Driver game(options);
    game.DrawEveryFrame(DrawNothing);
    game.Wait(kVisitSeconds);
    for (int site = 1; site <= kSites; ++site) Visit(game, site);
    state.counters["toured_MB"] = Resident();
    state.counters["toured_peak_MB"] = Peak();

    // Each hour the game runs undrawn, as behind a covered window, and then the player moves on to
    // another site.
    std::vector<double> days[2];
    for (std::vector<double>& hourly : days) {
      for (int hour = 1; hour <= kHoursPerDay; ++hour) {
        game.DrawEveryFrame({});
        game.Wait(kSecondsPerHour - kVisitSeconds);
        game.DrawEveryFrame(DrawNothing);
        Visit(game, hour % kSites + 1);
        // What the driver keeps for its caller, who takes it.
        game.Calls();
        if (!game.Problems().empty()) state.SkipWithError("the game recorded a problem");
        hourly.push_back(Resident());
      }
    }
    state.counters["first_day_MB"] = std::ranges::max(days[0]);
    state.counters["day_first_MB"] = days[1].front();
    state.counters["day_last_MB"] = days[1].back();
    state.counters["day_most_MB"] = std::ranges::max(days[1]);
    state.counters["day_MB_per_hour"] = Slope(days[1]);
    // Each sample holds what that hour's visit happened to leave in the caches and the heap, a few
    // MB either way, so the day's start and end are each the mean of a quarter of it.
    state.counters["day_start_MB"] = MeanOf(days[1], kHoursPerDay / 4);
    state.counters["day_end_MB"] = MeanOf(days[1], -kHoursPerDay / 4);
    state.counters["day_peak_MB"] = Peak();
  }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

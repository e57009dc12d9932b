// Plays a new game as a keen player would, day after day, and tells when it met each mark of a
// good pace. docs/balance.md explains it.
#include <fmt/format.h>
#include <fmt/os.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "bot/marks.h"
#include "bot/player.h"
#include "data/progress_modules.h"
#include "driver/driver.h"
#include "driver/guarded_main.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"

namespace {

constexpr double kFirstVisitSeconds = 30 * 60;
constexpr double kVisitSeconds = 10 * 60;
constexpr int kVisitsPerDay = 4;
constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 3600;
// Visits start 0, 4, 8 and 12 hours into a day, so the last gap, up to the next day's first visit,
// is 12 hours.
constexpr std::int64_t kHoursBetweenVisits = 4;
constexpr std::int64_t kSecondsPerHour = 3600;

void WriteIncome(const std::filesystem::path& file, const std::vector<bot::Sample>& income) {
  auto out = fmt::output_file(file.string());
  out.print("minutes,day,site,gold,gold_per_second\n");
  for (const bot::Sample& sample : income) {
    // Six significant digits keep huge amounts short: 1234567 is written as 1.23457e+06.
    out.print("{:.2f},{},{},{:.6g},{:.6g}\n", sample.minutes, sample.day, sample.site, sample.gold,
              sample.gold_per_second);
  }
}

int Main(int argc, char** argv) {
  std::uint64_t seed = 1;
  int days = 70;
  std::filesystem::path out = "build/pace";
  CLI::App parser("Plays a new game through its screens and measures its pace.", "deepworks-bot");
  parser.add_option("--seed", seed, "Seeds the random source")->capture_default_str();
  parser.add_option("--days", days, "Days to play at most")->check(CLI::Range(1, 365));
  parser.add_option("--out", out, "Folder for the saved game, the marks and the income")
      ->capture_default_str();
  bool trace = false;
  parser.add_flag("--trace", trace, "Writes each tap to standard error");
  CLI11_PARSE(parser, argc, argv);

  const auto started = std::chrono::steady_clock::now();
  // The run must start from an empty save. Only the data folder goes, so the marks and income of
  // an earlier run stay until they are overwritten.
  std::filesystem::remove_all(out / "data");
  std::filesystem::create_directories(out / "data");

  driver::Options options;
  options.devices.data_folder = out / "data";
  options.devices.seed = seed;
  options.game.settings.data_folder = out / "data";
  // Lives outside the block below, as the report is made after the driver and the player are gone.
  bot::Marks marks;
  int played = 0;
  {
    driver::Driver game(options);
    const std::int64_t first = options.devices.clock.count();
    bot::Player player(game, marks);
    player.SetTrace(trace);
    // Play stops early once no mark is left to meet, so the days played can be fewer than the days
    // asked for.
    for (int day = 1; day <= days && !marks.AllMet(); ++day) {
      player.SetDay(day);
      for (int visit = 0; visit < kVisitsPerDay; ++visit) {
        // Visits count from 0 here: visit 2 of day 3 starts 2 * 86400 + 2 * 4 * 3600 = 201600
        // seconds after the first reading of the clock.
        const std::int64_t start =
            first + (day - 1) * kSecondsPerDay + visit * kHoursBetweenVisits * kSecondsPerHour;
        const std::int64_t now = deepworks::GameTools::GetTime();
        // When the start has already passed, the visit follows at once, without an absence.
        if (start > now) game.Away(static_cast<double>(start - now));
        player.Visit(day == 1 && visit == 0 ? kFirstVisitSeconds : kVisitSeconds);
      }
      played = day;
      std::cerr << fmt::format(
          "day {} played in {:.0f} s: site {}, {} layers, gold {}\n", day,
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
          deepworks::GameTools::NowMineId(), deepworks::GameTools::GetNowMine()->NowLayerCount(),
          deepworks::GameTools::GoldToString(deepworks::Playerinfo::Instance().Gold()));
    }
    // Written inside the block because the samples belong to the player, which ends with it.
    WriteIncome(out / "income.csv", player.Income());
  }

  const std::string report = marks.Report(played);
  std::cout << report;
  fmt::output_file((out / "marks.txt").string()).print("{}", report);
  const std::vector<std::string> missed = marks.Missed(played);
  for (const std::string& mark : missed) std::cout << "missed: " << mark << '\n';
  std::cout << fmt::format(
      "{} days played in {:.0f} s\n", played,
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  // A script can tell the outcome by the exit code: 1 when the list of misses has an entry, 0
  // otherwise.
  return missed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return driver::GuardedMain([&] { return Main(argc, argv); });
}

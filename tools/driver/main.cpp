/*
 * Reads the options of the command-line driver and serves commands with them. The options are
 * bound to locals of main, which the callback given to the shared command line then copies into
 * the driver's options, together with the values that arrive in the launch argument. The callback
 * writes a prepared game if one was named, and then answers standard input.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "driver/protocol.h"
#include "driver/saved_game.h"

namespace {

// The last second of the year 9999.
constexpr std::int64_t kLatestClock = 253'402'300'799;

}  // namespace

// Only a mistake in the options below can throw before the command line catches what follows.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  driver::Options options;
  // The parser reads and range-checks a plain integer, which the callback turns back into seconds.
  // It starts at the devices' default, so that the help shows that one.
  std::int64_t clock = options.devices.clock.count();
  bool purchases = false;
  std::string prepared;

  deepworks::CommandLine command_line(
      "deepworks-drive", "Runs the game without a window, by commands from standard input.");
  CLI::App& parser = command_line.Parser();
  parser.get_option("--data-dir")->required();
  parser.add_option("--seed", options.devices.seed, "Seeds the random source")
      ->type_name("N")
      ->capture_default_str();
  parser.add_option("--clock", clock, "The Unix time at the start")
      ->type_name("SECONDS")
      ->check(CLI::Range(std::int64_t{0}, kLatestClock).description(""))
      ->capture_default_str();
  parser.add_flag("--purchases", purchases, "Switches purchases on, against the sandbox store");
  parser.add_flag_callback(
      "--no-network", [&] { options.devices.network = false; }, "The device reports no network");
  parser.add_option("--scene", options.game.scene, "Starts with this scene in place of the game")
      ->type_name("PATH");
  parser.add_option("--prepare", prepared, "Writes a saved game into the empty data folder first")
      ->type_name("GAME")
      ->check(CLI::IsMember(driver::NamedGames()));

  return command_line.Run(argc, argv, [&](const deepworks::Launch& launch) {
    options.devices.data_folder = launch.settings.data_folder;
    if (launch.size) options.devices.size = *launch.size;
    options.devices.clock = std::chrono::seconds(clock);
    options.game.settings = launch.settings;
    options.game.settings.purchases = purchases;
    // Needs the folder and the clock set above, and makes a Driver of its own, so it has to be
    // over before the next line builds the game.
    if (!prepared.empty()) driver::Prepare(options.devices, driver::NamedGames().at(prepared));
    driver::Driver game(options);
    driver::Serve(game, std::cin, std::cout);
  });
}

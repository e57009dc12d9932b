/*
 * Runs one endurance session from the command line and turns its result into an exit code. The
 * parser fills local variables by reference, and the callback combines them with the launch
 * settings, picks the tuning document and starts the random play. The outcome comes back through a
 * captured variable, from which the summary and findings are printed.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "driver/saved_game.h"
#include "endurance/endurance.h"
#include "endurance/tuning.h"

int main(int argc, char** argv) {
  endurance::Options options;
  bool purchases = false;
  bool trace = false;
  std::string tuning_file;

  deepworks::CommandLine command_line(
      "deepworks-endurance",
      "Plays at random from a saved game, and fails on the first check that does not hold.");
  CLI::App& parser = command_line.Parser();
  // CLI11 throws from get_option when the name is unknown, so the command line must have
  // registered --data-dir by now.
  parser.get_option("--data-dir")->required();
  parser.add_option("--actions", options.actions, "How many actions to take")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  parser.add_option("--seed", options.seed, "Chooses the actions and the tuning document")
      ->capture_default_str();
  parser.add_option("--game", options.game, "The saved game to start from")
      ->check(CLI::IsMember(driver::NamedGames()))
      ->capture_default_str();
  parser.add_flag("--purchases", purchases, "Switches purchases on, against the sandbox store");
  parser
      .add_option("--tuning", tuning_file,
                  "Serves the tuning document in the file in place of the one the seed draws")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  parser.add_flag("--trace", trace, "Writes each action to standard output as it is taken");
  parser
      .add_option("--escape-every", options.escape_every,
                  "How many actions come between two returns to the main screen")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();

  endurance::Outcome outcome;
  const auto start = std::chrono::steady_clock::now();
  const int status = command_line.Run(argc, argv, [&](const deepworks::Launch& launch) {
    options.driver.game.settings = launch.settings;
    // Must follow the line above, which replaces the whole settings object and would undo the
    // flag.
    options.driver.game.settings.purchases = purchases;
    options.driver.devices.data_folder = launch.settings.data_folder;
    if (launch.size) options.driver.devices.size = *launch.size;
    if (tuning_file.empty()) {
      // Gives no document for a seed that 3 does not divide: the default 1 plays untuned, while 0
      // or 3 draws one. A file is used whatever the seed.
      options.tuning = endurance::DrawTuning(options.seed);
    } else {
      std::ostringstream text;
      text << std::ifstream(tuning_file).rdbuf();
      options.tuning = text.str();
    }
    // First, so that a run that crashes has named its document.
    if (trace) {
      options.trace = &std::cout;
    } else if (options.tuning) {
      // With a trace the run writes the document itself. The flush matters: a plain newline could
      // leave the text buffered at a crash.
      std::cout << "tuning " << *options.tuning << std::endl;
    }
    outcome = endurance::Run(options);
  });
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << "seed " << options.seed << ", " << options.game << " game"
            << (purchases ? " with purchases" : "")
            << (options.tuning ? ", served the tuning document" : "") << ": " << outcome.actions
            << " actions, " << outcome.restarts << " restarts, " << outcome.escapes
            << " returns to the main screen in " << seconds.count() << " s\n";
  for (const std::string& finding : outcome.findings) std::cout << finding << '\n';
  // A finding fails the process whatever the launch returned; without one, the launch's own status
  // passes through.
  return outcome.findings.empty() ? status : EXIT_FAILURE;
}

/*
 * Turns the command line into the options of a tour, takes the walks inside the callback of
 * CommandLine::Run, and prints the findings. The callback captures the locals of main by
 * reference, so it sees the parsed values, and its findings are still there after Run returns.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "app/command_line.h"
#include "tour/tour.h"

namespace {

// By the names of their files in assets/texts.
std::map<std::string, deepworks::LanguageType> Languages() {
  using enum deepworks::LanguageType;
  // The keys are also the values that --language accepts, so the lookup in the callback finds
  // whatever passed the parser.
  return {{"english", English},
          {"chinese", Chinese},
          {"italian", Italian},
          {"spanish", Spanish},
          {"turkish", Turkish},
          {"arabic", Arabic},
          {"india", India},
          {"portuguese", Portuguese},
          {"traditionalchinese", Traditionalchinese},
          {"german", German},
          {"french", French},
          {"korean", Korean},
          {"japanese", Japanese},
          {"russian", Russian}};
}

}  // namespace

int main(int argc, char** argv) {
  tour::Options options;
  std::string language = "english";
  std::string game = "late";
  bool purchases = false;

  deepworks::CommandLine command_line(
      "deepworks-tour", "Visits the game's screens, and fails on whatever is wrong with one.");
  CLI::App& parser = command_line.Parser();
  parser.get_option("--data-dir")->required();
  parser.add_option("--language", language, "The language of the game")
      ->check(CLI::IsMember(Languages()))
      ->capture_default_str();
  parser.add_option("--game", game, "How far the player has come")
      ->check(CLI::IsMember({"early", "late"}))
      ->capture_default_str();
  parser.add_flag("--purchases", purchases, "Includes what is sold for real money");
  parser
      .add_option("--pictures", options.pictures, "Takes a picture of each stop into this folder")
      ->type_name("DIR");

  std::vector<std::string> findings;
  const int status = command_line.Run(argc, argv, [&](const deepworks::Launch& launch) {
    options.language = Languages().at(language);
    options.driver.game.settings = launch.settings;
    options.driver.game.settings.purchases = purchases;
    options.driver.devices.data_folder = launch.settings.data_folder;
    // Without a size on the command line, the driver keeps its default.
    if (launch.size) options.driver.devices.size = *launch.size;
    // The parser lets only "early" and "late" through, so whatever is not "late" here is "early".
    findings = tour::Take(tour::Walks(game == "late", purchases), options);
  });
  for (const std::string& finding : findings) std::cout << finding << '\n';
  // Findings turn even a successful run into a failure. Without any, the status of Run is passed
  // on.
  return findings.empty() ? status : EXIT_FAILURE;
}

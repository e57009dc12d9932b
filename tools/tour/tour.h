// Plays the walks through the driver, and looks at every stop for what a player should not see.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/types.h"
#include "driver/driver.h"
#include "tour/walks.h"

namespace tour {

struct Options {
  // Each walk's saved game goes into a folder "walk" below the data folder, and is removed again.
  driver::Options driver;
  deepworks::LanguageType language = deepworks::LanguageType::English;
  // The folder for the pictures. Without one, none is taken.
  std::filesystem::path pictures;
};

// Gives a line for each recorded problem, text that overflows and stop that cannot be reached.
// Such a stop ends its walk.
std::vector<std::string> Take(const std::vector<Walk>& walks, const Options& options);

// Starts the walk's game in `game`, in the options' data folder, which must hold none yet, and
// plays through its loading screen to the main screen. Throws driver::Failure when the game does
// not load.
void Begin(const Walk& walk, const Options& options, std::optional<driver::Driver>& game);
// Takes the steps from the stop before to this one. Throws driver::Failure when its node is not
// visible then.
void Reach(driver::Driver& game, const Stop& stop);

}  // namespace tour

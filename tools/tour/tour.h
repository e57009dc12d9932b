// Plays the walks through the driver, and looks at every stop for what a player should not see.
#pragma once

#include <filesystem>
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

}  // namespace tour

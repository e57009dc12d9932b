// Random play on the driver: taps, drags, flicks, the wheel, absences, clock jumps, restarts and
// close presses, with the checks that must hold after each. docs/endurance.md explains it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace endurance {

struct Options {
  // The data folder must hold no saved game: the run writes its own.
  driver::Options driver;
  // "early", "middle" or "late", as driver::NamedGames() names them.
  std::string game = "early";
  std::int64_t actions = 1000;
  // Chooses every action, and seeds the game's own random source.
  std::uint64_t seed = 1;
  // Each action is written here, one a line, as it is taken.
  std::ostream* trace = nullptr;
  // How many actions come between two tries to get back to the main screen.
  int escape_every = 250;
};

struct Outcome {
  std::int64_t actions = 0;
  std::int64_t restarts = 0;
  std::int64_t escapes = 0;
  // The first that did not hold, with the action after which it was found and the actions before
  // it; empty when all held. It ends the run.
  std::vector<std::string> findings;
};

Outcome Run(const Options& options);

// What the checks say of the game as it is now; empty when all hold. Of the player record, every
// currency is finite and not negative.
std::vector<std::string> CheckRecord();

// Presses close buttons until the game is back on its main screen: within kMostEscapeTaps taps,
// each after at most kMostEscapeWait seconds in which a close button appears. Gives why it could
// not.
inline constexpr int kMostEscapeTaps = 12;
inline constexpr double kMostEscapeWait = 3;
std::optional<std::string> EscapeToMain(driver::Driver& game, std::ostream* trace = nullptr);

// Playing, with no screen open but the main screen and the money animation.
bool IsOnMainScreen();

}  // namespace endurance

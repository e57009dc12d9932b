// Random play on the driver: taps, drags, flicks, the wheel, absences, clock jumps, restarts and
// close presses, with the checks that must hold after each. docs/endurance.md explains it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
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
  // The JSON text of the tuning document that every process of the run is served as its remote
  // settings, as DrawTuning gives one; without it the game keeps its built-in values.
  std::optional<std::string> tuning;
  // The tuning document, then each action, one a line, as it is taken, and what the game refused of
  // the document at each start.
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
// currency and every count of what is left today is finite and not negative, and no expedition has
// more time left than its whole length; each workplace of the current site has a level from 1 to
// the last of its table.
std::vector<std::string> CheckRecord();

// Finds the levels of the current site that went down since it was last looked at, unless a
// prestige reset the site meanwhile: only a prestige lowers a level, and a free level-up never
// does.
class LevelWatch {
 public:
  std::vector<std::string> Look();

 private:
  struct Seen {
    int prestiges = 0;
    std::map<std::string, int> levels;
  };

  // By site.
  std::map<int, Seen> sites_;
};

// Presses close buttons until the game is back on its main screen: within kMostEscapeTaps taps,
// each after at most kMostEscapeWait seconds in which a close button appears. Gives why it could
// not.
inline constexpr int kMostEscapeTaps = 12;
inline constexpr double kMostEscapeWait = 3;
std::optional<std::string> EscapeToMain(driver::Driver& game, std::ostream* trace = nullptr);

// Playing, with no screen open but the main screen and the money animation.
bool IsOnMainScreen();

}  // namespace endurance

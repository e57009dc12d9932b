// The tour's table: where it stops, and the taps that lead there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "driver/driver.h"
#include "driver/saved_game.h"

namespace tour {

struct Absence {
  int seconds = 0;
};

// The path of a node to tap, time spent away, or whatever else a player or chance does.
using Step = std::variant<std::string, Absence, std::function<void(driver::Driver&)>>;

struct Stop {
  std::string name;
  // They go on from the stop before.
  std::vector<Step> steps;
  // The stop is reached when this node is visible.
  std::string shows;
  // How long its entrance takes, beyond the pause after every step.
  double seconds = 0;
};

// Each walk has a game of its own, and begins on the main screen.
struct Walk {
  std::vector<Stop> stops;
  // None for a game that starts anew.
  std::optional<driver::SavedGame> saved;
  // When named, it stops at the loading screen first, halfway through.
  std::string loading;
  // Whether the device reports a network.
  bool network = true;
};

// Those that the early or the late game allows.
std::vector<Walk> Walks(bool late, bool purchases);

}  // namespace tour

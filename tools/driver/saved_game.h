// Saved games made to order, by the game's own rules, for tests, benchmarks and pictures.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace driver {

struct SavedSite {
  int id = 1;
  // How many layers are open, and the level of each.
  int layers = 1;
  int level = 1;
  int lift_level = 1;
  int storehouse_level = 1;
  // A manager works on every open layer, the lift and the storehouse.
  bool managers = false;
  int prestiges = 0;
};

// `SavedGame{.sites = {{.layers = 5, .level = 20, .managers = true}}, .gold = 1e6}`
struct SavedGame {
  // These are unlocked, with their continents and the flags that their layers and levels bring.
  // The last is the current one.
  std::vector<SavedSite> sites = {{}};
  // Of each of those continents; a new game's when not given.
  std::optional<double> gold;
  int diamonds = 0;
  bool guide_done = true;
  // The first start finds its date counted and its bonus taken, so that neither pops up.
  bool daily_done = true;
  // Further boolean preferences that are set.
  std::vector<std::string> flags;
  // How long ago every site was left.
  int seconds_away = 0;
  // Runs last, with the game loaded but no scene, to change anything else through Playerinfo,
  // GameTools or PlayerPrefsTools.
  std::function<void()> adjust;
};

// Minutes into the first site; days in, on the second; and all 15 sites with everything unlocked.
SavedGame EarlyGame();
SavedGame MiddleGame();
SavedGame LateGame();
// Those three as "early", "middle" and "late".
std::map<std::string, SavedGame> NamedGames();

// Writes the game into the data folder, as of the options' clock. No Driver may exist meanwhile.
// Throws Failure when the folder holds a saved game already, or a site does not exist.
void Prepare(const platform::HeadlessOptions& devices, const SavedGame& game);

}  // namespace driver

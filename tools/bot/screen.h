// What the bot reads off the screen and how it presses: cheap looks at single nodes, since asking
// for the whole tree every second would cost more than the game itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "driver/driver.h"

namespace bot {

// The number that a price or a counter shows, as in "999", "1.23K" and "45.6ab"; nothing for a text
// that is no amount.
std::optional<double> ParseAmount(std::string_view text);
// The first number in a text, as in "Obstacles take 2.5% less time" or "Per level: 20%".
std::optional<double> FirstNumber(std::string_view text);
// A countdown as the game writes it, "1h 0m" or "15m 0s", in seconds; 0 for any other text.
double ParseDuration(std::string_view text);

class Screen {
 public:
  explicit Screen(driver::Driver& game) : game_(game) {}

  // Writes each tap to standard error.
  void SetTrace(bool trace) { trace_ = trace; }

  driver::Driver& Game() const { return game_; }

  // The node and all above it are switched on.
  bool Shown(std::string_view path);
  // A shown button that takes presses.
  bool Enabled(std::string_view path);
  // The label's text without markup; empty when there is none.
  std::string Text(std::string_view path);
  std::optional<double> Amount(std::string_view path);
  // The gold and the diamonds in the top bar.
  double Gold();
  double Diamonds();

  // Taps the node where a finger can reach it, scrolling it into view first when it is out of view.
  // False, and nothing pressed, when it cannot be reached.
  bool Tap(std::string_view path);
  // Taps and lets the screen answer.
  bool Press(std::string_view path);

  // Lets a dialog open or close.
  void Moment();

 private:
  void Note(std::string_view path, bool tapped);

  driver::Driver& game_;
  bool trace_ = false;
};

}  // namespace bot

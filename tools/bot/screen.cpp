/*
 * Turns the text of the game's labels into numbers and presses nodes for the bot, with all access
 * to the game going through the driver. Each reading looks its node up afresh, and a hidden or
 * missing one gives empty text, which then parses to no amount. A press goes from a visibility
 * check to a direct tap, and on to scrolling and a second tap when the first fails. Taps and waits
 * run frames, so a value read before a press may be out of date after it.
 */
#include "bot/screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iostream>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace bot {
namespace {

constexpr double kMomentSeconds = 0.3;
constexpr double kUnitStep = 1000;
constexpr std::array<char, 4> kNamedUnits = {'K', 'M', 'B', 'T'};
constexpr int kLetters = 26;

const std::string kGold = "MainView/GroupTop/GroupGold/picBg/lblValue";
const std::string kDiamonds = "MainView/GroupTop/GroupDiamond/picBg/lblValue";

// The power of 1000 that a unit stands for: 1 for "K", 5 for "aa".
std::optional<int> UnitSteps(std::string_view unit) {
  if (unit.empty()) return 0;
  if (unit.size() == 1) {
    for (std::size_t step = 0; step < kNamedUnits.size(); ++step) {
      if (unit[0] == kNamedUnits[step]) return static_cast<int>(step) + 1;
    }
    return std::nullopt;
  }
  const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
  if (unit.size() != 2 || !letter(unit[0]) || !letter(unit[1])) return std::nullopt;
  // Two letters count in base 26 after the four named units: "ab" is 4 + 1 + 0 * 26 + 1 = 6 and
  // "ba" is 31.
  return static_cast<int>(kNamedUnits.size()) + 1 + (unit[0] - 'a') * kLetters + (unit[1] - 'a');
}

}  // namespace

std::optional<double> ParseAmount(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  // All that follows the number has to be a unit: "1.23K" gives 1.23 * 1000 = 1230, while "12/30"
  // gives nothing because "/30" is no unit.
  const std::optional<int> steps =
      UnitSteps(text.substr(static_cast<std::size_t>(end - text.data())));
  if (!steps) return std::nullopt;
  return value * std::pow(kUnitStep, *steps);
}

std::optional<double> FirstNumber(std::string_view text) {
  const auto* const digit = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
  if (digit == text.end()) return std::nullopt;
  double value = 0;
  // Parsing starts at the digit itself, so it finds a number, and a sign in front is dropped.
  const char* first = text.data() + (digit - text.begin());
  std::from_chars(first, text.data() + text.size(), value);
  return value;
}

double ParseDuration(std::string_view text) {
  double seconds = 0;
  double number = 0;
  bool digits = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      number = number * 10 + (c - '0');
      digits = true;
    } else if (digits && (c == 'd' || c == 'h' || c == 'm' || c == 's')) {
      constexpr double kMinute = 60;
      constexpr double kHour = 60 * kMinute;
      constexpr double kDay = 24 * kHour;
      // "1h 30m" adds 3600 and then 30 * 60, which makes 5400.
      seconds += number * (c == 'd' ? kDay : c == 'h' ? kHour : c == 'm' ? kMinute : 1);
      number = 0;
      digits = false;
    } else if (c != ' ') {
      // One foreign character, or a unit without digits before it, voids the whole sum.
      return 0;
    }
  }
  return seconds;
}

bool Screen::Shown(std::string_view path) {
  const engine::Node* node = game_.Find(path);
  return node && node->IsVisible();
}

bool Screen::Enabled(std::string_view path) {
  const engine::Node* node = game_.Find(path);
  if (!node || !node->IsVisible()) return false;
  const auto* button = node->Get<engine::Button>();
  return button && button->IsInteractable();
}

std::string Screen::Text(std::string_view path) {
  const engine::Node* node = game_.Find(path);
  if (!node || !node->IsVisible()) return {};
  const auto* label = node->Get<engine::Label>();
  return label ? label->PlainText() : std::string();
}

std::optional<double> Screen::Amount(std::string_view path) { return ParseAmount(Text(path)); }

// A counter that is hidden or unreadable gives 0, the same as having no gold.
double Screen::Gold() { return Amount(kGold).value_or(0); }

double Screen::Diamonds() { return Amount(kDiamonds).value_or(0); }

bool Screen::Tap(std::string_view path) {
  if (!Shown(path)) return false;
  try {
    game_.Tap(path);
    Note(path, true);
    return true;
  } catch (const driver::Failure&) {
  }
  // The driver throws before it touches when no point reaches the node, so this second attempt
  // cannot press twice.
  try {
    game_.Reveal(path);
    game_.Tap(path);
    Note(path, true);
    return true;
  } catch (const driver::Failure& failure) {
    Note(failure.what(), false);
    return false;
  }
}

void Screen::Note(std::string_view path, bool tapped) {
  if (!trace_) return;
  // Game time from the frame count, not real time.
  const double seconds =
      static_cast<double>(game_.GetEngine().GetWorld().FrameCount()) / engine::kStepsPerSecond;
  std::cerr << fmt::format("{:9.1f} {} {} (gold {})\n", seconds, tapped ? "tap" : "missed", path,
                           Text(kGold));
}

bool Screen::Press(std::string_view path) {
  const bool tapped = Tap(path);
  if (tapped) Moment();
  return tapped;
}

void Screen::Moment() { game_.Wait(kMomentSeconds); }

}  // namespace bot

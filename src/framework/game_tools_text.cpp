// The text of big numbers and of countdowns.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/saved_text.h"
#include "generated/text_ids.h"

namespace deepworks::GameTools {
namespace {

constexpr double kUnitStep = 1000;
constexpr std::string_view kNamedUnits = "KMBT";
constexpr int kLastUnit = 60;
constexpr int kLetters = 26;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr std::string_view kNoBreakSpace = "\u00A0";

// "K" to "T" for the first four steps, then "aa", "ab" and so on.
std::string Unit(int step) {
  const int pair = step - 1 - static_cast<int>(kNamedUnits.size());
  if (pair < 0) return {kNamedUnits[step - 1]};
  return {static_cast<char>('a' + pair / kLetters), static_cast<char>('a' + pair % kLetters)};
}

// Halves go away from zero. Taking the number to 15 digits first makes 1.005 the half it reads as,
// although the nearest double lies just below it.
std::string Rounded(double value, int decimals) {
  const double scale = std::pow(10, decimals);
  const double whole = std::round(*ParseNumber<double>(SavedNumber(value * scale)));
  return fmt::format("{:.{}f}", whole == 0 ? 0 : whole / scale, decimals);
}

struct Span {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

Span TwoLargestUnits(int seconds) {
  if (seconds >= kDay) return {.days = seconds / kDay, .hours = seconds % kDay / kHour};
  if (seconds >= kHour) return {.hours = seconds / kHour, .minutes = seconds % kHour / kMinute};
  if (seconds >= kMinute) return {.minutes = seconds / kMinute, .seconds = seconds % kMinute};
  return {.seconds = seconds};
}

// A number in a unit of time, as the language writes it: "5m", "5 min", "5分". A space within it
// does not break, so that a line never ends between the number and its unit.
std::string InUnit(int text_id, int count) {
  std::string text = LanguageManager::Fill(text_id, std::to_string(count));
  for (std::size_t space = text.find(' '); space != std::string::npos;
       space = text.find(' ', space + kNoBreakSpace.size())) {
    text.replace(space, 1, kNoBreakSpace);
  }
  return text;
}

std::string Pair(int larger_id, int larger, int smaller_id, int smaller) {
  return LanguageManager::Fill(text::kTimePair, InUnit(larger_id, larger),
                               InUnit(smaller_id, smaller));
}

}  // namespace

double UnitConversion(double value, int& count) {
  for (; value >= kUnitStep && std::isfinite(value); ++count) value /= kUnitStep;
  return value;
}

std::string GoldToString(double value) {
  int step = 0;
  const double scaled = UnitConversion(value, step);
  if (step > kLastUnit || scaled >= kUnitStep) return "999" + Unit(kLastUnit);
  if (step == 0) return Rounded(scaled, 0);
  if (scaled >= 100) return Rounded(std::trunc(scaled), 0) + Unit(step);
  return Rounded(scaled, scaled >= 10 ? 1 : 2) + Unit(step);
}

std::string NumberToString(double value, int significant) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const int whole_digits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
  std::string text = fmt::format("{:.{}f}", value, std::max(0, significant - whole_digits));
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string MultipleToString(double multiple) {
  constexpr int kSignificant = 3;
  const std::string text = NumberToString(multiple, kSignificant);
  // 999.5 comes to a thousand in three digits, and so takes the unit.
  if (ParseNumber<double>(text).value_or(kUnitStep) < kUnitStep) return text + "x";
  return GoldToString(std::max(multiple, kUnitStep)) + "x";
}

std::string TimeToString(int seconds) {
  if (seconds == kEndless) return LanguageManager::ToString(text::kForever);
  const Span span = TwoLargestUnits(seconds);
  if (span.days > 0) return Pair(text::kTimeDays, span.days, text::kTimeHours, span.hours);
  if (span.hours > 0) return Pair(text::kTimeHours, span.hours, text::kTimeMinutes, span.minutes);
  if (span.minutes > 0) {
    return Pair(text::kTimeMinutes, span.minutes, text::kTimeSeconds, span.seconds);
  }
  return span.seconds > 0 ? InUnit(text::kTimeSeconds, span.seconds) : "";
}

std::string TimeToString(std::string& hour, std::string& minute, std::string& second, int seconds) {
  if (seconds == kEndless) {
    hour = minute = second = "";
  } else {
    const Span span = TwoLargestUnits(seconds);
    hour = InUnit(text::kTimeHours, span.hours);
    minute = InUnit(text::kTimeMinutes, span.minutes);
    second = InUnit(text::kTimeSeconds, span.seconds);
  }
  return TimeToString(seconds);
}

std::string DesValueString(int value, int level) {
  return fmt::format("<color=#FF0000>{}</color>", std::int64_t{value} * level);
}

}  // namespace deepworks::GameTools

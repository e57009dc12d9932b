/*
 * Writes numbers as short texts and cuts saved texts into fields that are checked as they are
 * read. SavedRecords splits a list, and a SavedFields splits one record. Its number readers go
 * through Parse, and those with limits through InRange on top of it. A bad field ends in Report,
 * and the caller gets an empty optional.
 */
#include "framework/saved_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/preferences.h"

namespace deepworks {
namespace {

// A decimal of up to 15 digits survives the trip through a double, and noise beyond them is
// dropped: 0.1 + 0.2 is saved as "0.3".
constexpr int kSignificantDigits = 15;
// The largest double rounds up at 15 digits, to a text that no double holds.
constexpr double kLargestSaved = 1.79769313486231e308;

}  // namespace

std::string SavedNumber(double value) {
  // Negative zero also ends here, instead of becoming "-0". Not-a-number must be caught before the
  // clamp, which would let it through.
  if (value == 0 || std::isnan(value)) return "0";
  // The longest text has 22 characters: a sign, 15 digits, a point and an exponent such as
  // "e-308". So to_chars cannot run out of room.
  char text[32];
  char* const end =
      std::to_chars(text, std::end(text), std::clamp(value, -kLargestSaved, kLargestSaved),
                    std::chars_format::general, kSignificantDigits)
          .ptr;
  std::replace(text, end, 'e', 'E');
  return {text, end};
}

// The pieces are views into `text`, which must outlive them. With ';' as the separator, "a;;b;"
// gives "a" and "b".
std::vector<std::string_view> SavedRecords(std::string_view text, char separator) {
  std::vector<std::string_view> records = Split(text, separator);
  std::erase(records, std::string_view());
  return records;
}

SavedFields::SavedFields(std::string_view key, std::string_view text, char separator)
    : key_(key), text_(text), fields_(Split(text, separator)) {}

bool SavedFields::Require(std::size_t count) const {
  if (Count() >= count) return true;
  if (!text_.empty()) Report(fmt::format("{} fields instead of {}", Count(), count));
  return false;
}

// An index past the end reads as an empty field, so Flag is false for it.
std::string_view SavedFields::Text(std::size_t index) const {
  return index < Count() ? fields_[index] : std::string_view();
}

template <typename Number>
std::optional<Number> SavedFields::Parse(std::size_t index) const {
  const std::optional<Number> value = ParseNumber<Number>(Text(index));
  if (!value) Report(fmt::format("field {} is not a number", index + 1));
  return value;
}

std::optional<int> SavedFields::Int(std::size_t index) const { return Parse<int>(index); }

std::optional<float> SavedFields::Float(std::size_t index) const { return Parse<float>(index); }

std::optional<double> SavedFields::Double(std::size_t index) const { return Parse<double>(index); }

template <typename Number>
std::optional<Number> SavedFields::InRange(std::size_t index, Number min, Number max) const {
  const std::optional<Number> value = Parse<Number>(index);
  // A field that failed to parse has been reported already and leaves here, so it is not reported
  // twice. A number out of range is dropped, not clamped: 12 within 0 to 10 gives nothing.
  if (!value || (*value >= min && *value <= max)) return value;
  Report(fmt::format("field {} is out of range", index + 1));
  return std::nullopt;
}

std::optional<int> SavedFields::Int(std::size_t index, int min, int max) const {
  return InRange(index, min, max);
}

std::optional<double> SavedFields::Double(std::size_t index, double min, double max) const {
  return InRange(index, min, max);
}

void SavedFields::Report(std::string_view why) const {
  Engine::Current().Prefs().ReportUnreadable(key_, fmt::format("{} in {}", why, Quoted(text_)));
}

}  // namespace deepworks

// Writes numbers into saved texts and reads delimited ones back. A field that cannot be read is
// reported and falls back alone, so the rest of a damaged text still loads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace deepworks {

// A quantity as it is saved: up to 15 significant digits, as in "12.5" and "1.5E+20". The text can
// always be read back: infinity becomes the largest such number, and not-a-number 0.
std::string SavedNumber(double value);

// The records of a list: the pieces between separators that are not empty.
std::vector<std::string_view> SavedRecords(std::string_view text, char separator);

// The fields of one record. It refers to the key and the text, which must outlive it.
class SavedFields {
 public:
  // `key` is the preference that the text is part of, and is only used in reports.
  SavedFields(std::string_view key, std::string_view text, char separator);

  std::size_t Count() const { return fields_.size(); }
  // Whether there are at least so many fields. Too few are reported, unless the text is empty.
  bool Require(std::size_t count) const;

  // Empty when there is no such field.
  std::string_view Text(std::size_t index) const;
  // True for exactly "1".
  bool Flag(std::size_t index) const { return Text(index) == "1"; }

  // Each reports a field that is not a finite number, and gives nothing for it.
  std::optional<int> Int(std::size_t index) const;
  std::optional<float> Float(std::size_t index) const;
  std::optional<double> Double(std::size_t index) const;
  // Each also reports a number outside `min` to `max`, both included.
  std::optional<int> Int(std::size_t index, int min, int max) const;
  std::optional<double> Double(std::size_t index, double min, double max) const;

  // Reports something that only the caller can judge, such as an id without a row.
  void Report(std::string_view why) const;

 private:
  template <typename Number>
  std::optional<Number> Parse(std::size_t index) const;
  template <typename Number>
  std::optional<Number> InRange(std::size_t index, Number min, Number max) const;

  std::string_view key_;
  std::string_view text_;
  std::vector<std::string_view> fields_;
};

}  // namespace deepworks

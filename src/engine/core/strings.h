// Small text helpers. None of them depends on the locale.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A map that can be asked with a string_view.
template <typename Value>
using StringMap = std::map<std::string, Value, std::less<>>;

// The pieces between separators, empty ones included: there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Text from outside, such as a file, for a message, which so stays one short line whatever the
// text. Shortened cuts it after at most `most` bytes, at the start of a character, and marks the
// cut with "…". Quoted also puts it in double quotes, with quotes, backslashes and control
// characters escaped, and the mark after the closing quote.
inline constexpr std::size_t kQuotedLength = 60;
std::string Shortened(std::string_view text, std::size_t most);
std::string Quoted(std::string_view text, std::size_t most = kQuotedLength);

// The whole text as a finite number of the type, or nothing.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace engine

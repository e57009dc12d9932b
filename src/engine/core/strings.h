// Small text helpers. None of them depends on the locale.
#pragma once

#include <charconv>
#include <cmath>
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

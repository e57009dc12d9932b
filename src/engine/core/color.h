// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Reads RRGGBB or RRGGBBAA, with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view hex);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

Color Mix(const Color& from, const Color& to, float share);

}  // namespace engine

/*
 * Turns hex text into colours with float channels and blends two colours channel by channel.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;

  std::uint32_t bits = 0;
  const char* const end = hex.data() + hex.size();
  // Parsing stops at the first character that is no hex digit, so "12G456" ends early and is
  // refused.
  if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha byte, FF8000 becoming FF8000FF, so the shifts below serve both
  // lengths.
  if (hex.size() == 6) bits = bits << 8 | 0xFF;

  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Mix(const Color& from, const Color& to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

}  // namespace engine

// Sprites and commands for the tests of drawing. One unit is one pixel, with y upwards.
#pragma once

#include <fmt/core.h>

#include <memory>
#include <ostream>
#include <string_view>

#include "engine/device/graphics.h"
#include "platform/graphics/raster.h"

namespace platform::drawing {

inline constexpr PixelSize kScreen{200, 200};
inline constexpr std::uint32_t kWhite = 0xffffffff;
inline constexpr std::uint32_t kBlack = 0xff000000;
inline constexpr std::uint32_t kRed = 0xffff0000;
inline constexpr std::uint32_t kGreen = 0xff00ff00;
inline constexpr std::uint32_t kBlue = 0xff0000ff;

inline engine::AssetRef<engine::Sprite> Svg(Vec2 size, std::string_view body,
                                            engine::Insets slice = {}) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->data =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", size.x,
                  size.y, body);
  sprite->key = std::hash<std::string>()(sprite->data);
  sprite->size = size;
  sprite->slice = slice;
  return sprite;
}

// Red and green above, blue and clear below.
inline engine::AssetRef<engine::Sprite> Quarters() {
  return Svg({20, 20},
             R"(<path d="M0 0h10v10H0z" fill="red"/><path d="M10 0h10v10H10z" fill="lime"/>
                          <path d="M0 10h10v10H0z" fill="blue"/>)");
}

// The rectangle lies around the middle of the screen, where `placing` acts on it.
inline engine::DrawCommand Command(decltype(engine::DrawCommand::paint) paint, Vec2 size,
                                   const Matrix& placing = engine::kIdentity) {
  return {.paint = std::move(paint),
          .rect = {size / -2.0f, size / 2.0f},
          .transform = engine::Compose(Vec2(kScreen) / 2.0f, 0, {1, -1}) * placing,
          .clip = {.max = kScreen}};
}

// The smallest box around the pixels of a colour.
inline Box Extent(const Raster& frame, std::uint32_t color) {
  Box box{frame.size, {0, 0}};
  for (int y = 0; y < frame.size.y; ++y) {
    for (int x = 0; x < frame.size.x; ++x) {
      if (frame.At({x, y}) != color) continue;
      box = {glm::min(box.min, {x, y}), glm::max(box.max, {x + 1, y + 1})};
    }
  }
  return box.IsEmpty() ? Box() : box;
}

}  // namespace platform::drawing

namespace platform {

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << fmt::format("({}, {}) to ({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
}

}  // namespace platform

// Pixels in memory, and the pieces of them that make up a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

using cairo_t = struct _cairo;

namespace platform {

using engine::Color;
using engine::Matrix;
using engine::PixelSize;
using engine::Rect;
using engine::Vec2;

// A rectangle of whole pixels, `max` not included.
struct Box {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  PixelSize Size() const { return max - min; }
  int Area() const { return Size().x * Size().y; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  Box Intersect(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool Covers(const Box& other) const { return Intersect(other) == other; }
  Box Grow(int by) const { return {min - by, max + by}; }
  Rect ToRect() const { return {min, max}; }
  bool operator==(const Box&) const = default;
};

// Rows of 0xAARRGGBB from the top. The colours are multiplied by their alpha, so that a filter
// never mixes in the black of a clear pixel.
struct Raster {
  static constexpr int kPixelBytes = sizeof(std::uint32_t);

  Raster() = default;
  explicit Raster(PixelSize extent);

  // What `paint` draws within the area.
  static Raster Painted(const Box& area, const std::function<void(cairo_t*)>& paint);
  // The same into this raster, which is as large as the area and clear.
  void Paint(glm::ivec2 corner, const std::function<void(cairo_t*)>& paint);

  // Stretches a part of this raster over an area, without the pixels around that part.
  void Stretch(cairo_t* cairo, const Box& part, const Box& area) const;
  // Repeats this raster from the origin on.
  void Repeat(cairo_t* cairo) const;

  std::uint32_t At(glm::ivec2 p) const { return pixels[p.y * size.x + p.x]; }
  int RowBytes() const { return size.x * kPixelBytes; }
  // For the C libraries, which ask for writable pixels even where they only read.
  std::uint32_t* Data() const { return const_cast<std::uint32_t*>(pixels.data()); }

  PixelSize size{0};
  std::vector<std::uint32_t> pixels;
  bool opaque = false;
};

// One raster, or one plain fill, put on the screen.
struct Piece {
  // Null for a fill.
  std::shared_ptr<const Raster> raster;
  // From the raster's pixels to the screen's.
  Matrix transform = engine::kIdentity;
  // An upright piece paints exactly this part of the screen, and a turned one stays within it.
  Box box;
  Color tint;
  bool turned = false;
  // The part of the raster that a turned piece shows, at least half a pixel from its edges.
  Rect source;

  bool IsOpaque() const { return tint.a >= 1 && !turned && (!raster || raster->opaque); }
};

// The channels from 0 to 1, with red, green and blue multiplied by alpha.
Color Premultiplied(Color color);

}  // namespace platform

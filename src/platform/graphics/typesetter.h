// Shapes, wraps and paints text in every script.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/device/graphics.h"
#include "platform/graphics/raster.h"

using PangoContext = struct _PangoContext;

namespace platform {

struct TextExtents {
  engine::TextMetrics metrics;
  // How far the first baseline lies below the top.
  float baseline = 0;
  // All that is painted, from the left end of the first baseline, with y downwards.
  Rect ink;
};

// The first family of a font sets all that it can, except Chinese, Japanese and Korean characters:
// their forms differ by language, so for them it is the last resort.
class Typesetter {
 public:
  Typesetter();

  TextExtents Measure(const engine::TextBlock& block);
  // Paints in the coordinates of `TextExtents::ink`, multiplied by the density.
  void Paint(cairo_t* cairo, const engine::TextBlock& block, Vec2 density);

 private:
  // The height of a Latin capital as a share of the em.
  float CapHeight(const engine::Font& font);

  std::shared_ptr<PangoContext> context_;
  std::map<std::pair<std::string, int>, float> cap_heights_;
};

}  // namespace platform

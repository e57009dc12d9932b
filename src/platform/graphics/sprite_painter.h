// Paints SVG and PNG sprites at any size.
#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "platform/graphics/lru_cache.h"
#include "platform/graphics/raster.h"

namespace platform {

class SpritePainter {
 public:
  // Stretches the whole sprite from the origin to `size`. A broken one is logged and left blank.
  void Paint(cairo_t* cairo, const engine::Sprite& sprite, PixelSize size);

  using Decoded = std::function<void(cairo_t*, PixelSize)>;

 private:
  LruCache<std::size_t, Decoded> decoded_;
};

}  // namespace platform

// Puts the pieces of a frame together without a GPU. SDL's own software renderer will not do: it
// cannot blend premultiplied colours, and it turns sprites slowly and with jagged edges.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/raster.h"

namespace platform {

class SoftwareCompositor {
 public:
  const Raster& Compose(PixelSize size, std::span<const Piece> pieces);
  const Raster& Frame() const { return frame_; }

 private:
  Raster frame_;
  // Room for one piece that is turned or tinted before it is blended.
  std::vector<std::uint32_t> scratch_;
};

}  // namespace platform

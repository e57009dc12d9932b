/*
 * Scales by the tighter side: a window of 1080 by 2400 has scale 1 and a canvas 2400 high.
 */
#include "engine/scene/viewport.h"

#include <algorithm>

namespace engine {

// At least one pixel each way keeps the scale above zero, as the height is divided by it.
Viewport::Viewport(PixelSize window) : window_(glm::max(window, 1)) {
  const Vec2 pixels(window_);
  scale_ = std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
  canvas_ = {kDesignSize.x, std::clamp(pixels.y / scale_, kDesignSize.y, kTallestHeight)};
}

}  // namespace engine

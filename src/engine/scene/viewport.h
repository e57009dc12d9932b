// How the canvas lies in the window's pixels.
#pragma once

#include "engine/core/geometry.h"

namespace engine {

// The canvas always has the design's width. A taller window sees more of it, up to the tallest
// shape allowed; whatever is left of the window becomes bars.
class Viewport {
 public:
  static constexpr Vec2 kDesignSize{1080, 1920};
  static constexpr float kTallestHeight = 2520;

  explicit Viewport(PixelSize window);

  PixelSize WindowSize() const { return window_; }
  Vec2 CanvasSize() const { return canvas_; }
  Rect CanvasRect() const { return {canvas_ * -0.5f, canvas_ * 0.5f}; }
  float PixelsPerUnit() const { return scale_; }

  // From the canvas, whose origin is its middle, to pixels from the window's top left corner.
  Matrix ToPixels() const { return Compose(Vec2(window_) * 0.5f, 0, {scale_, -scale_}); }
  Vec2 ToCanvas(Vec2 pixel) const { return ApplyInverse(ToPixels(), pixel); }

 private:
  PixelSize window_;
  float scale_ = 1;
  Vec2 canvas_{};
};

}  // namespace engine

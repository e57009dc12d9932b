// The eye on the world: its node's position is the middle of the canvas.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
 public:
  // The camera made last. When there is none, one is made on a top-level node "Main Camera".
  static Camera& Main();

  Vec2 Position() const;

  // Viewport points run from (0, 0) at the canvas's bottom left to (1, 1) at its top right.
  Vec2 ViewportToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;
  // Screen points are pixels from the window's top left corner.
  Vec2 ScreenToWorld(Vec2 pixel) const;

 private:
  void OnCreate() override { main_ = this; }

  static inline Handle<Camera> main_;
};

}  // namespace engine

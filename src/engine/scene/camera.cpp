/*
 * Converts points by treating the camera's world position as the canvas's middle.
 */
#include "engine/scene/camera.h"

#include "engine/engine.h"

namespace engine {

Camera& Camera::Main() {
  return main_ ? *main_ : Engine::Current().Root().AddChild("Main Camera").Add<Camera>();
}

Vec2 Camera::Position() const { return Owner().WorldPosition(); }

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  return Position() + Engine::Current().View().CanvasRect().At(point);
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  // On a canvas 200 wide, a point 50 right of the camera gives 50 / 200 + 0.5 = 0.75.
  return (point - Position()) / Engine::Current().View().CanvasSize() + 0.5f;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  return Position() + Engine::Current().View().ToCanvas(pixel);
}

}  // namespace engine

// Colours, and where the camera shows things.
#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/viewport.h"
#include "framework/game_tools.h"

namespace deepworks::GameTools {

Color HexToColor(std::string_view hex) {
  const std::optional<Color> color = Color::FromHex(hex);
  if (!color) LogError("\"{}\" is not a colour", hex);
  return color.value_or(kWhite);
}

bool IsGameObjectInCamera(Vec2 position, const Camera& camera) {
  const Vec2 point = camera.WorldToViewport(position);
  // The edges count as seen, so a point exactly on the border passes.
  return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

Vec2 WorldToUIPos(Vec2 position) {
  // The viewport runs from 0 to 1, so taking off a half moves its centre to the origin: (0.75,
  // 0.5) becomes a quarter of the design width to the right, at height 0.
  return (Camera::Main().WorldToViewport(position) - 0.5f) * Viewport::kDesignSize;
}

}  // namespace deepworks::GameTools

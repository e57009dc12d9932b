/*
 * Builds and inverts plane transforms, bounds transformed rectangles and steps points along a
 * line.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

Matrix Compose(Vec2 position, float degrees, Vec2 scale) {
  const float cos = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
  const float sin = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
  return {{cos * scale.x, sin * scale.x, 0},
          {-sin * scale.y, cos * scale.y, 0},
          {position.x, position.y, 1}};
}

Vec2 ApplyInverse(const Matrix& m, Vec2 p) { return Apply(glm::inverse(m), p); }

Rect Bounds(const Matrix& m, const Rect& rect) {
  const Vec2 center = Apply(m, rect.Center());
  const Vec2 half = glm::abs(rect.Size()) * 0.5f;
  // Absolute values make the reach hold under turns and mirroring: a 4 by 2 rectangle turned by 90
  // degrees has halves (2, 1) and reaches (1, 2).
  const Vec2 reach = glm::abs(Vec2(m[0])) * half.x + glm::abs(Vec2(m[1])) * half.y;
  return {center - reach, center + reach};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  // The test for zero keeps a negative step from dividing by it.
  if (distance <= step || distance == 0) return to;
  return from + (to - from) / distance * step;
}

}  // namespace engine

// Points, rectangles and plane transforms. Scene units have y upwards; pixels have y downwards.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using PixelSize = glm::ivec2;
using Matrix = glm::mat3;

inline constexpr Matrix kIdentity{1.0f};

// A distance from each edge of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // The point at a fraction of the width and of the height, from `min`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersect(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  // Moves each edge inwards, with y upwards.
  Rect Shrink(const Insets& by) const {
    return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
  }
  bool operator==(const Rect&) const = default;
};

// Scales, then turns anticlockwise, then moves.
Matrix Compose(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

inline Vec2 Apply(const Matrix& m, Vec2 p) {
  return {m[0].x * p.x + m[1].x * p.y + m[2].x, m[0].y * p.x + m[1].y * p.y + m[2].y};
}

// The point that `m` takes to `p`. It is not finite when `m` flattens the plane.
Vec2 ApplyInverse(const Matrix& m, Vec2 p);

// The smallest upright rectangle around the transformed one.
Rect Bounds(const Matrix& m, const Rect& rect);

// Goes from one point towards another by at most `step`, and lands on it exactly.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

}  // namespace engine

#include "platform/graphics/placement.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "platform/graphics/raster_cache.h"

namespace platform {
namespace {

using engine::Bounds;
using engine::Compose;
using engine::DrawCommand;

constexpr float kRoundScaleStep = 0.05f;
constexpr float kScaleNoise = 2e-5f;
// A raster may be shown this much larger than it is, which covers the overshoot of a pop.
constexpr float kMostMagnified = 1.12f;
constexpr float kLowestLevel = 0.125f;

// Large pictures are rasterised in squares with this side, and only where they are seen.
constexpr int kChunk = 1024;
// Cairo's coordinates end not far above this.
constexpr float kFarthest = 1 << 22;
constexpr float kPixelNoise = 1.0f / 512;
// Edges often lie exactly between two pixels, where noise must not decide.
constexpr float kRoundUpFrom = 0.5f - 1.0f / 64;
constexpr Rect kWhole{{0, 0}, {1, 1}};

glm::ivec2 Floor(Vec2 p) { return glm::floor(glm::clamp(p, -kFarthest, kFarthest)); }
glm::ivec2 Ceil(Vec2 p) { return -Floor(-p); }
glm::ivec2 Snap(Vec2 p) { return Floor(p + (1 - kRoundUpFrom)); }
Box Snap(const Rect& rect) { return {Snap(rect.min), Snap(rect.max)}; }
Box Around(const Rect& rect) { return {Floor(rect.min), Ceil(rect.max)}; }

bool IsRound(float scale) {
  const float nearest = std::round(scale / kRoundScaleStep) * kRoundScaleStep;
  return nearest > 0 && std::abs(scale - nearest) < kScaleNoise;
}

bool IsDrawable(const DrawCommand& command) {
  const Rect bounds = Bounds(command.transform, command.rect);
  return command.tint.a > 0 && !command.rect.IsEmpty() && !command.clip.IsEmpty() &&
         std::isfinite(glm::length(bounds.Size())) &&
         std::isnormal(glm::determinant(command.transform));
}

class Placer {
 public:
  Placer(const DrawCommand& command, const Box& clip, float base_scale, RasterCache& cache,
         std::vector<Piece>& pieces)
      : command_(command), clip_(clip), cache_(cache), pieces_(pieces) {
    const Vec2 across(command.transform[0]);
    const Vec2 up(command.transform[1]);
    const Vec2 scale = Vec2(glm::length(across), glm::length(up)) / base_scale;
    turned_ = std::abs(across.y) + std::abs(up.x) > kScaleNoise * base_scale;
    snapped_ = !turned_ && IsRound(scale.x) && IsRound(scale.y);
    density_ = Vec2(RasterScale(scale.x), RasterScale(scale.y)) * base_scale;
  }

  void operator()(const engine::SolidPaint&) {
    if (turned_) return PlaceOverRect({}, kWhole);
    const Box box = Snap(Bounds(command_.transform, command_.rect)).Intersect(clip_);
    if (!box.IsEmpty()) pieces_.push_back({.box = box, .tint = command_.tint});
  }

  void operator()(const engine::SpritePaint& paint) {
    const engine::Sprite* const sprite = paint.sprite.get();
    if (!sprite || Rect{.max = sprite->size}.IsEmpty()) return;
    Picture picture{.kind = Picture::Kind::kStretched, .sprite = sprite, .source = sprite->key};
    if (paint.tiled || sprite->slice != engine::Insets()) {
      picture.kind = paint.tiled ? Picture::Kind::kTiled : Picture::Kind::kSliced;
      picture.density = density_;
    }
    PlaceOverRect(picture, paint.shown.Intersect(kWhole));
  }

  void operator()(const engine::TextPaint& paint) {
    if (!paint.block) return;
    const auto [extents, serial] = cache_.Measure(*paint.block);
    if (extents.ink.IsEmpty()) return;
    const Box bounds = Around({extents.ink.min * density_, extents.ink.max * density_}).Grow(1);
    const Vec2 origin(command_.rect.min.x, command_.rect.max.y - extents.baseline);
    PlacePicture({.kind = Picture::Kind::kText,
                  .text = paint.block.get(),
                  .source = serial,
                  .bounds = bounds,
                  .density = density_},
                 Compose(origin, 0, Vec2(1, -1) / density_), bounds.ToRect());
  }

 private:
  // The size is rounded up and only the corner to the nearest pixel. So a moving sprite keeps its
  // raster, and neighbours may overlap by a pixel but never leave a gap.
  void PlaceOverRect(Picture picture, const Rect& shown) {
    if (shown.IsEmpty()) return;
    const Rect& rect = command_.rect;
    picture.bounds.max = glm::max(Ceil(rect.Size() * density_ - kPixelNoise), 1);
    const Vec2 size = picture.bounds.max;
    PlacePicture(picture, Compose({rect.min.x, rect.max.y}, 0, Vec2(1, -1) * rect.Size() / size),
                 {Vec2(shown.min.x, 1 - shown.max.y) * size,  //
                  Vec2(shown.max.x, 1 - shown.min.y) * size});
  }

  // `shown` is in the picture's pixels.
  void PlacePicture(const Picture& picture, const Matrix& to_units, const Rect& shown) {
    Matrix to_screen = command_.transform * to_units;
    if (snapped_) to_screen = PixelForPixel(to_screen, picture.bounds.ToRect());
    const Rect seen = Bounds(glm::inverse(to_screen), clip_.ToRect()).Intersect(shown);
    if (seen.IsEmpty()) return;

    const Box& bounds = picture.bounds;
    const glm::ivec2 first = (Floor(seen.min) - bounds.min) / kChunk;
    const glm::ivec2 last = (Ceil(seen.max) - 1 - bounds.min) / kChunk;
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) {
        const glm::ivec2 corner = bounds.min + glm::ivec2(column, row) * kChunk;
        PlaceChunk(picture, Box{corner, corner + kChunk}.Intersect(bounds), to_screen, shown);
      }
    }
  }

  // A chunk's raster has a rim of one pixel for the filter to read: its neighbours' pixels, and
  // around a turned picture clear ones, which smooth its edges.
  void PlaceChunk(const Picture& picture, const Box& chunk, const Matrix& to_screen,
                  const Rect& shown) {
    const Box area = turned_ ? chunk.Grow(1) : chunk.Grow(1).Intersect(picture.bounds);
    Rect part = chunk.ToRect().Intersect(shown);
    if (turned_) part = WithSoftEdges(part, picture.bounds.ToRect());
    const Rect on_screen = Bounds(to_screen, part);
    const Box box = (turned_ ? Around(on_screen) : Snap(on_screen)).Intersect(clip_);
    if (box.IsEmpty()) return;
    const Vec2 corner = area.min;
    pieces_.push_back({.raster = cache_.Get(picture, area),
                       .transform = to_screen * Compose(corner),
                       .box = box,
                       .tint = command_.tint,
                       .turned = turned_,
                       .source = {part.min - corner, part.max - corner}});
  }

  static Matrix PixelForPixel(const Matrix& to_screen, const Rect& bounds) {
    const Vec2 mirror = glm::sign(Vec2(to_screen[0].x, to_screen[1].y));
    const Vec2 corner = Snap(Bounds(to_screen, bounds).min);
    return Compose(corner - glm::min(bounds.min * mirror, bounds.max * mirror), 0, mirror);
  }

  // Moves the edges that are the picture's own out to where the filter has faded them to nothing.
  static Rect WithSoftEdges(Rect part, const Rect& bounds) {
    part.min -= Vec2(glm::lessThanEqual(part.min, bounds.min)) / 2.0f;
    part.max += Vec2(glm::greaterThanEqual(part.max, bounds.max)) / 2.0f;
    return part;
  }

  const DrawCommand& command_;
  Box clip_;
  RasterCache& cache_;
  std::vector<Piece>& pieces_;
  bool turned_;
  // Whether each pixel of the raster lands on one of the screen.
  bool snapped_;
  Vec2 density_{};
};

}  // namespace

float RasterScale(float scale) {
  if (IsRound(scale)) return std::round(scale / kRoundScaleStep) * kRoundScaleStep;
  // Large rasters are dear, so the levels above 1 lie closer together.
  const float levels_per_doubling = scale > 1 ? 2 : 1;
  const float level = std::ceil(std::log2(scale / kMostMagnified) * levels_per_doubling);
  return std::max(std::exp2(level / levels_per_doubling), kLowestLevel);
}

void Place(const DrawCommand& command, PixelSize screen, float base_scale, RasterCache& cache,
           std::vector<Piece>& pieces) {
  if (!IsDrawable(command)) return;
  const Box clip = Snap(command.clip).Intersect({.max = screen});
  if (!clip.IsEmpty()) std::visit(Placer(command, clip, base_scale, cache, pieces), command.paint);
}

}  // namespace platform

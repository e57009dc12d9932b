/*
 * Turns drawing commands into pieces of cached rasters and has the subclass show them. Draw and
 * DrawWhenReady share DrawWithin, which places the commands, has the cache finish the rasters,
 * drops hidden pieces and calls Show. If the cache does not finish in time, nothing is shown and
 * the result is false.
 */
#include "platform/graphics/drawer.h"

#include <algorithm>
#include <ranges>

#include "platform/graphics/placement.h"

namespace platform {
namespace {

// The rasters may take as much memory as so many screens, but small windows get a minimum.
constexpr std::size_t kBudgetScreens = 12;
constexpr std::size_t kLeastBudget = std::size_t{32} << 20;
// Smaller pieces hide too little to be worth asking, in pixels.
constexpr int kLeastCoverArea = 128 * 128;
constexpr float kLongestHitMask = 256;

void DropHidden(std::vector<Piece>& pieces) {
  std::vector<Box> covers;
  // Going from front to back, covers holds only pieces in front of the one tested. One cover must
  // hide a piece whole; two that hide it together do not count.
  for (Piece& piece : std::views::reverse(pieces)) {
    if (std::ranges::any_of(covers, [&](const Box& cover) { return cover.Covers(piece.box); })) {
      piece.box = {};
    } else if (piece.IsOpaque() && piece.box.Area() >= kLeastCoverArea) {
      covers.push_back(piece.box);
    }
  }
  std::erase_if(pieces, [](const Piece& piece) { return piece.box.IsEmpty(); });
}

}  // namespace

void Drawer::Draw(Color background, float base_scale,
                  std::span<const engine::DrawCommand> commands) {
  DrawWithin(background, base_scale, commands, std::nullopt);
}

bool Drawer::DrawWhenReady(Color background, float base_scale,
                           std::span<const engine::DrawCommand> commands) {
  return DrawWithin(background, base_scale, commands, limit_);
}

bool Drawer::DrawWithin(Color background, float base_scale,
                        std::span<const engine::DrawCommand> commands,
                        std::optional<RasterCache::Clock::duration> painting) {
  const Box screen{.max = Size()};
  if (screen.IsEmpty() || !(base_scale > 0)) return true;
  // The background is an opaque piece as large as the screen, so no pixel is left unpainted.
  pieces_.assign(1, {.box = screen, .tint = background.WithAlpha(1)});
  cache_.Defer();
  for (const engine::DrawCommand& command : commands) {
    Place(command, screen.max, base_scale, cache_, pieces_);
  }
  const bool painted = cache_.Finish(painting ? RasterCache::Clock::now() + *painting
                                              : RasterCache::Clock::time_point::max());
  if (painted) {
    DropHidden(pieces_);
    Show(pieces_);
    ++frames_shown_;
  }
  // A screen of 1920 by 1080 allows about 95 MiB. One of 800 by 600 would come to 22 MiB, so it
  // gets the minimum of 32.
  cache_.Trim(std::max(kLeastBudget, kBudgetScreens * screen.Area() * Raster::kPixelBytes));
  return painted;
}

engine::TextMetrics Drawer::Measure(const engine::TextBlock& block) {
  return cache_.Measure(block).extents.metrics;
}

float Drawer::AlphaAt(const engine::Sprite& sprite, Vec2 fraction) {
  const bool is_inside = fraction.x >= 0 && fraction.x <= 1 && fraction.y >= 0 && fraction.y <= 1;
  if (!is_inside || Rect{.max = sprite.size}.IsEmpty()) return 0;
  const PixelSize size = glm::clamp(sprite.size, 1.0f, kLongestHitMask);
  // The fraction counts from the bottom and the rows from the top, so y is flipped. A fraction of
  // 1 lands one past the last pixel, which the min below corrects.
  const glm::ivec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(size);
  return static_cast<float>(cache_.Get(sprite, size)->At(glm::min(pixel, size - 1)) >> 24) / 255;
}

}  // namespace platform

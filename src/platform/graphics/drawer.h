// What every kind of screen shares: commands become pieces of cached rasters, which it then shows.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "engine/device/graphics.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/raster_cache.h"

namespace platform {

class Drawer : public engine::Graphics {
 public:
  void Draw(Color background, float base_scale,
            std::span<const engine::DrawCommand> commands) final;
  bool DrawWhenReady(Color background, float base_scale,
                     std::span<const engine::DrawCommand> commands) final;
  engine::TextMetrics Measure(const engine::TextBlock& block) final;
  float AlphaAt(const engine::Sprite& sprite, Vec2 fraction) final;

  RasterCache::Usage CacheUsage() const { return cache_.CurrentUsage(); }

  // A window's limit: with the step, the placing, the rasters begun last and the putting together,
  // a frame stays well within the 50 ms in which a player would see it stall.
  static constexpr std::chrono::milliseconds kWindowPainting{12};

  // Limited, as in a window, a scene's first frame begins new rasters for so long a call after
  // placing them, and is shown once it has them all. Unlimited, as without a window, it is drawn
  // at once.
  void LimitPainting(std::optional<RasterCache::Clock::duration> per_call) { limit_ = per_call; }
  std::size_t FramesShown() const { return frames_shown_; }

 protected:
  // The pieces run from back to front and leave no pixel of the screen unpainted.
  virtual void Show(std::span<const Piece> pieces) = 0;

 private:
  // Shows the frame if every raster it needs could be begun within so long after placing it.
  bool DrawWithin(Color background, float base_scale, std::span<const engine::DrawCommand> commands,
                  std::optional<RasterCache::Clock::duration> painting);

  RasterCache cache_;
  std::vector<Piece> pieces_;
  std::optional<RasterCache::Clock::duration> limit_;
  std::size_t frames_shown_ = 0;
};

}  // namespace platform

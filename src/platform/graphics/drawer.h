// What every kind of screen shares: commands become pieces of cached rasters, which it then shows.
#pragma once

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
  engine::TextMetrics Measure(const engine::TextBlock& block) final;
  float AlphaAt(const engine::Sprite& sprite, Vec2 fraction) final;

  RasterCache::Usage CacheUsage() const { return cache_.CurrentUsage(); }

 protected:
  // The pieces run from back to front and leave no pixel of the screen unpainted.
  virtual void Show(std::span<const Piece> pieces) = 0;

 private:
  RasterCache cache_;
  std::vector<Piece> pieces_;
};

}  // namespace platform

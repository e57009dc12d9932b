// Makes the rasters of sprites and texts when they are first needed, and keeps them within a
// budget.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/device/graphics.h"
#include "platform/graphics/lru_cache.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/sprite_painter.h"
#include "platform/graphics/typesetter.h"
#include "platform/graphics/worker_pool.h"

namespace platform {

// Something to draw, at one size in pixels. It may be far too large to rasterise whole.
struct Picture {
  enum class Kind { kWhite, kStretched, kSliced, kTiled, kText };

  Kind kind = Kind::kWhite;
  const engine::Sprite* sprite = nullptr;
  const engine::TextBlock* text = nullptr;
  // The sprite's key or the text's serial number.
  std::size_t source = 0;
  // It starts at the origin, except that a text's origin is the left end of its first baseline.
  Box bounds;
  // Pixels per scene unit, for borders, tiles and letters.
  Vec2 density{0};
};

class RasterCache {
 public:
  struct Text {
    TextExtents extents;
    std::size_t serial = 0;
  };

  struct Usage {
    std::size_t bytes = 0;
    std::size_t rasters_made = 0;
  };

  RasterCache();

  // An area of a picture; whatever lies outside the picture's bounds is clear. While deferring,
  // a new raster is painted only by Finish, and the picture's sprite or text must live until then.
  std::shared_ptr<const Raster> Get(const Picture& picture, const Box& area);
  // The whole sprite, stretched plainly.
  std::shared_ptr<const Raster> Get(const engine::Sprite& sprite, PixelSize size);

  Text Measure(const engine::TextBlock& block);

  using Clock = std::chrono::steady_clock;

  // From this until Finish, new rasters are only promised, so that Finish can paint them all at
  // once on several threads. Most of a frame that opens a screen goes into painting.
  void Defer() { deferring_ = true; }
  // Paints what was promised, and ends deferring. After the deadline no raster is begun, except a
  // first one: those are forgotten, to be promised anew by a later frame. Says whether every
  // raster was painted.
  bool Finish(Clock::time_point deadline = Clock::time_point::max());

  // Ends a frame. What it used is kept even beyond the budget.
  void Trim(std::size_t budget_bytes) { rasters_.Trim(budget_bytes); }

  Usage CurrentUsage() const { return {rasters_.Cost(), rasters_made_}; }

 private:
  struct Key {
    Picture::Kind kind;
    std::size_t source;
    Box bounds;
    Box area;
    Vec2 density;
    // Two sprites may share their data and differ in these.
    Vec2 own_size;
    engine::Insets slice;

    bool operator==(const Key&) const = default;
  };

  struct Hash {
    std::size_t operator()(const Key& key) const;
    std::size_t operator()(const engine::TextBlock& block) const;
  };

  // A raster to paint, and for slices and tiles the one that they are taken from.
  struct Promise {
    Key key;
    Picture picture;
    Box area;
    std::shared_ptr<Raster> raster;
    std::shared_ptr<const Raster> pattern;
  };

  void Keep(Promise promise);
  // Paints the promises that are begun by the deadline, and any first one, and forgets the rest.
  // Texts are painted on this thread, the rest on all. Says whether every one was painted.
  bool PaintUntil(std::vector<Promise> promises, Clock::time_point deadline,
                  std::vector<Promise> texts = {});
  void Forget(const std::vector<Promise>& promises);
  // Texts are painted only on the thread that owns the cache, sprites on any.
  void Paint(const Promise& promise);
  static void PaintSliced(cairo_t* cairo, const Picture& picture, const Raster& pattern);
  static void PaintTiled(cairo_t* cairo, const Picture& picture, const Raster& pattern);

  SpritePainter sprite_painter_;
  Typesetter typesetter_;
  LruCache<Key, std::shared_ptr<const Raster>, Hash> rasters_;
  LruCache<engine::TextBlock, Text, Hash> texts_;
  std::size_t rasters_made_ = 0;
  std::size_t texts_measured_ = 0;
  bool deferring_ = false;
  std::vector<Promise> promised_;
  // Apart, so that a cache can be moved.
  std::unique_ptr<WorkerPool> workers_;
};

}  // namespace platform

// Paints SVG and PNG sprites at any size.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "platform/graphics/lru_cache.h"
#include "platform/graphics/raster.h"

namespace platform {

// Several threads may paint at once, each on a cairo of its own.
class SpritePainter {
 public:
  // Stretches the whole sprite from the origin to `size`. A broken one is left blank, and said so
  // by the next Report.
  void Paint(cairo_t* cairo, const engine::Sprite& sprite, PixelSize size);
  // Logs what could not be painted since the last time. Only on the thread that owns the log.
  void Report();

  using Decoded = std::function<void(cairo_t*, PixelSize)>;

 private:
  // One thread at a time paints from a decoded document.
  struct Document {
    std::mutex mutex;
    Decoded paint;
  };

  std::shared_ptr<Document> Find(const engine::Sprite& sprite);

  struct Kept {
    std::mutex mutex;
    LruCache<std::size_t, std::shared_ptr<Document>> decoded;
    std::vector<std::string> errors;
  };
  // Apart, so that a painter can be moved.
  std::unique_ptr<Kept> kept_ = std::make_unique<Kept>();
};

}  // namespace platform

// Puts the pieces of a frame together without a GPU. SDL's own software renderer will not do: it
// cannot blend premultiplied colours, and it turns sprites slowly and with jagged edges.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/raster.h"
#include "platform/graphics/worker_pool.h"

namespace platform {

// Bands of the frame are put together on several threads at once.
class SoftwareCompositor {
 public:
  // On so many threads, the drawing thread among them.
  explicit SoftwareCompositor(int threads = UsefulThreads());

  // A few threads do most of the good, and the machine has more to do.
  static int UsefulThreads();

  const Raster& Compose(PixelSize size, std::span<const Piece> pieces);
  const Raster& Frame() const { return frame_; }

 private:
  Raster frame_;
  // For each band, room for one piece that is turned or tinted before it is blended.
  std::vector<std::vector<std::uint32_t>> scratch_;
  // Apart, so that a compositor can be moved.
  std::unique_ptr<WorkerPool> workers_;
};

}  // namespace platform

/*
 * Composes frames in memory and writes the latest one as a PNG through Cairo.
 */
#include "platform/graphics/offscreen_graphics.h"

#include <cairo.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/graphics/owned.h"

namespace platform {

OffscreenGraphics::OffscreenGraphics(PixelSize size) : size_(size) {
  compositor_.Compose(size_, {});
}

void OffscreenGraphics::SavePng(const std::filesystem::path& path) const {
  // The surface borrows the frame's pixels without copying them. RGB24 ignores their top byte, so
  // the file has no transparency.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(Frame().Data()), CAIRO_FORMAT_RGB24, size_.x, size_.y,
      Frame().RowBytes()));
  if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str())) {
    throw std::runtime_error(
        fmt::format("Cannot write {}: {}", path.string(), cairo_status_to_string(status)));
  }
}

}  // namespace platform

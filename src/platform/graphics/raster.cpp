/*
 * Lends a raster's pixels to Cairo, both to draw into and to draw from. Paint fills a raster
 * through a surface laid over its memory and then notes whether it came out opaque, while Stretch
 * and Repeat draw a raster onto another context. The surfaces copy nothing, so the pixels must
 * outlive them.
 */
#include "platform/graphics/raster.h"

#include <cairo.h>

#include <algorithm>

#include "platform/graphics/owned.h"

namespace platform {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

constexpr std::uint32_t kFullAlpha = 0xff000000;

Surface SurfaceOver(const Raster& raster, const Box& part) {
  // The part keeps the whole raster's row length: in a raster 100 pixels wide, a part at (10, 2)
  // begins at pixel 210.
  std::uint32_t* const first =
      raster.Data() + std::ptrdiff_t{part.min.y} * raster.size.x + part.min.x;
  return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(first),
                                                     CAIRO_FORMAT_ARGB32, part.Size().x,
                                                     part.Size().y, raster.RowBytes()));
}

}  // namespace

Raster::Raster(PixelSize extent)
    : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

Raster Raster::Painted(const Box& area, const std::function<void(cairo_t*)>& paint) {
  Raster raster(area.Size());
  raster.Paint(area.min, paint);
  return raster;
}

void Raster::Paint(glm::ivec2 corner, const std::function<void(cairo_t*)>& paint) {
  const Surface surface = SurfaceOver(*this, {.max = size});
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  // Lets the callback draw in the picture's coordinates, with the corner landing on pixel (0, 0).
  cairo_translate(cairo.get(), -corner.x, -corner.y);
  paint(cairo.get());
  cairo_surface_flush(surface.get());
  // Alpha is the top byte, so this comparison holds for full alpha whatever the colours are.
  opaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >= kFullAlpha; });
}

void Raster::Stretch(cairo_t* cairo, const Box& part, const Box& area) const {
  if (part.IsEmpty() || area.IsEmpty()) return;
  const glm::dvec2 scale = glm::dvec2(area.Size()) / glm::dvec2(part.Size());
  cairo_save(cairo);
  // Added before the scaling, so it is measured in the target's units, while the source set later
  // is stretched.
  cairo_rectangle(cairo, area.min.x, area.min.y, area.Size().x, area.Size().y);
  cairo_translate(cairo, area.min.x, area.min.y);
  cairo_scale(cairo, scale.x, scale.y);
  cairo_set_source_surface(cairo, SurfaceOver(*this, part).get(), 0, 0);
  // Without this the filter would blend the edges with clear pixels.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_fill(cairo);
  cairo_restore(cairo);
}

void Raster::Repeat(cairo_t* cairo) const {
  cairo_set_source_surface(cairo, SurfaceOver(*this, {.max = size}).get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
  cairo_paint(cairo);
}

Color Premultiplied(Color color) {
  // NaN fails the comparison and becomes 0, as a negative channel does.
  const auto unit = [](float channel) { return channel > 0 ? std::min(channel, 1.0f) : 0; };
  const float alpha = unit(color.a);
  return {unit(color.r) * alpha, unit(color.g) * alpha, unit(color.b) * alpha, alpha};
}

}  // namespace platform

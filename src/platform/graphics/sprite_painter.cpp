#include "platform/graphics/sprite_painter.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "engine/core/log.h"
#include "platform/graphics/owned.h"

namespace platform {
namespace {

using Decoded = SpritePainter::Decoded;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Decoded documents are large, and are only needed again for another part or another size.
constexpr std::size_t kKeptDecoded = 8;

Decoded Broken(const engine::Sprite& sprite, const char* reason) {
  engine::LogError("The sprite {} cannot be drawn: {}", sprite.path, reason);
  return [](cairo_t*, PixelSize) {};
}

Decoded DecodeSvg(const engine::Sprite& sprite) {
  GError* error = nullptr;
  RsvgHandle* const handle = rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(sprite.data.data()), sprite.data.size(), &error);
  if (!handle) {
    const Owned<GError, g_error_free> owned(error);
    return Broken(sprite, error ? error->message : "it is empty");
  }
  return [document = std::shared_ptr<RsvgHandle>(handle, g_object_unref),
          own = glm::dvec2(sprite.size)](cairo_t* cairo, PixelSize size) {
    const RsvgRectangle viewport{0, 0, own.x, own.y};
    cairo_scale(cairo, size.x / own.x, size.y / own.y);
    rsvg_handle_render_document(document.get(), cairo, &viewport, nullptr);
  };
}

Decoded DecodePng(const engine::Sprite& sprite) {
  SDL_RWops* const bytes =
      SDL_RWFromConstMem(sprite.data.data(), static_cast<int>(sprite.data.size()));
  const Surface file(IMG_LoadTyped_RW(bytes, /*freesrc=*/1, "PNG"));
  const Surface straight(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                              : nullptr);
  if (!straight) return Broken(sprite, SDL_GetError());
  Raster raster({straight->w, straight->h});
  SDL_PremultiplyAlpha(straight->w, straight->h, SDL_PIXELFORMAT_ARGB8888, straight->pixels,
                       straight->pitch, SDL_PIXELFORMAT_ARGB8888, raster.Data(), raster.RowBytes());
  return [image = std::move(raster)](cairo_t* cairo, PixelSize size) {
    image.Stretch(cairo, {.max = image.size}, {.max = size});
  };
}

}  // namespace

void SpritePainter::Paint(cairo_t* cairo, const engine::Sprite& sprite, PixelSize size) {
  const Decoded* decoded = decoded_.Find(sprite.key);
  if (!decoded) {
    decoded_.Trim(kKeptDecoded);
    const bool is_svg = sprite.format == engine::Sprite::Format::kSvg;
    decoded = &decoded_.Add(sprite.key, is_svg ? DecodeSvg(sprite) : DecodePng(sprite));
  }
  cairo_save(cairo);
  (*decoded)(cairo, size);
  cairo_restore(cairo);
}

}  // namespace platform

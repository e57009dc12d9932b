/*
 * Turns a sprite's bytes into a function that paints them, and keeps that function under the
 * sprite's key for later paints. Paint gets the document from Find and runs it under the
 * document's own mutex. A second mutex guards the kept documents and the errors, and is free while
 * a sprite is decoded or painted. A failed decode leaves its error for Report.
 */
#include "platform/graphics/sprite_painter.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <variant>

#include "engine/core/log.h"
#include "platform/graphics/owned.h"

namespace platform {
namespace {

using Decoded = SpritePainter::Decoded;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Decoded documents are large, and are only needed again for another part or another size.
constexpr std::size_t kKeptDecoded = 8;

// The error of a broken sprite, which paints nothing.
struct Broken {
  std::string error;
};

Broken BrokenSprite(const engine::Sprite& sprite, const char* reason) {
  return {fmt::format("The sprite {} cannot be drawn: {}", sprite.path, reason)};
}

std::variant<Decoded, Broken> DecodeSvg(const engine::Sprite& sprite) {
  GError* error = nullptr;
  RsvgHandle* const handle = rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(sprite.data.data()), sprite.data.size(), &error);
  // The handle can be null with no error set, hence the second reason. The message is copied into
  // the result before `owned` frees the error.
  if (!handle) {
    const Owned<GError, g_error_free> owned(error);
    return BrokenSprite(sprite, error ? error->message : "it is empty");
  }
  return Decoded([document = std::shared_ptr<RsvgHandle>(handle, g_object_unref),
                  own = glm::dvec2(sprite.size)](cairo_t* cairo, PixelSize size) {
    const RsvgRectangle viewport{0, 0, own.x, own.y};
    // The viewport keeps the sprite's own proportions, and the scale does the stretching: 100 by
    // 50 painted at 200 by 200 is scaled by 2 and by 4.
    cairo_scale(cairo, size.x / own.x, size.y / own.y);
    rsvg_handle_render_document(document.get(), cairo, &viewport, nullptr);
  });
}

std::variant<Decoded, Broken> DecodePng(const engine::Sprite& sprite) {
  SDL_RWops* const bytes =
      SDL_RWFromConstMem(sprite.data.data(), static_cast<int>(sprite.data.size()));
  const Surface file(IMG_LoadTyped_RW(bytes, /*freesrc=*/1, "PNG"));
  const Surface straight(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                              : nullptr);
  // A failed load and a failed conversion both end here.
  if (!straight) return BrokenSprite(sprite, SDL_GetError());
  Raster raster({straight->w, straight->h});
  // PNG stores straight alpha, but cairo blends premultiplied colour: white at alpha 128 becomes
  // 128 in every channel.
  SDL_PremultiplyAlpha(straight->w, straight->h, SDL_PIXELFORMAT_ARGB8888, straight->pixels,
                       straight->pitch, SDL_PIXELFORMAT_ARGB8888, raster.Data(), raster.RowBytes());
  return Decoded([image = std::move(raster)](cairo_t* cairo, PixelSize size) {
    image.Stretch(cairo, {.max = image.size}, {.max = size});
  });
}

}  // namespace

void SpritePainter::Paint(cairo_t* cairo, const engine::Sprite& sprite, PixelSize size) {
  // This share keeps the document alive even if another thread drops it from the cache meanwhile.
  const std::shared_ptr<Document> document = Find(sprite);
  const std::lock_guard lock(document->mutex);
  cairo_save(cairo);
  document->paint(cairo, size);
  cairo_restore(cairo);
}

void SpritePainter::Report() {
  std::vector<std::string> errors;
  {
    const std::lock_guard lock(kept_->mutex);
    errors.swap(kept_->errors);
  }
  for (const std::string& error : errors) engine::LogError("{}", error);
}

std::shared_ptr<SpritePainter::Document> SpritePainter::Find(const engine::Sprite& sprite) {
  {
    const std::lock_guard lock(kept_->mutex);
    if (const auto* const kept = kept_->decoded.Find(sprite.key)) return *kept;
  }
  // Decoding takes long, so others paint meanwhile. Two may decode one sprite at once; the first
  // to finish keeps its document.
  const bool is_svg = sprite.format == engine::Sprite::Format::kSvg;
  std::variant<Decoded, Broken> decoded = is_svg ? DecodeSvg(sprite) : DecodePng(sprite);
  auto document = std::make_shared<Document>();
  const std::lock_guard lock(kept_->mutex);
  // Looks again, since another thread may have added the sprite during the decoding. Returning
  // here also drops this thread's error, so it is not listed twice.
  if (const auto* const kept = kept_->decoded.Find(sprite.key)) return *kept;
  if (auto* const broken = std::get_if<Broken>(&decoded)) {
    kept_->errors.push_back(std::move(broken->error));
    // A blank document is kept too, so that a broken sprite is not decoded at every paint.
    document->paint = [](cairo_t*, PixelSize) {};
  } else {
    document->paint = std::move(std::get<Decoded>(decoded));
  }
  kept_->decoded.Trim(kKeptDecoded);
  return kept_->decoded.Add(sprite.key, std::move(document));
}

}  // namespace platform

/*
 * Puts a frame's pieces on the screen through an SDL renderer, by one of two paths chosen once in
 * the constructor. If the renderer accepts the premultiplied blend mode, Show draws the pieces in
 * order as textured triangles, with textures kept from frame to frame. Otherwise the compositor
 * builds the whole frame in memory, and one streaming texture carries it over. Both paths end in
 * the same present.
 */
#include "platform/graphics/sdl_graphics.h"

#include <array>
#include <cmath>
#include <glm/matrix.hpp>

namespace platform {
namespace {

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

// The source factor is one because the colours are already multiplied by their alpha:
// half-transparent white arrives as 0.5, and over black it stays 0.5, where a factor of alpha
// would darken it to 0.25.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color VertexColor(Color tint) {
  // Expects channels from 0 to 1: 0.5 gives 127.5 and rounds to 128, but 2 would give 510 and wrap
  // to 254.
  const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 0xff)); };
  const auto [r, g, b, a] = Premultiplied(tint);
  return {byte(r), byte(g), byte(b), byte(a)};
}

// Draws the quadrangle that `to_screen` makes of the rectangle.
void RenderQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Piece& piece, const Rect& rect,
                const Matrix& to_screen = engine::kIdentity) {
  if (rect.IsEmpty()) return;
  const Matrix to_raster = glm::inverse(piece.transform);
  const Vec2 size = piece.raster ? piece.raster->size : PixelSize(1);
  const SDL_Color color = VertexColor(piece.tint);
  std::array<SDL_Vertex, kCorners.size()> quad{};
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 at = engine::Apply(to_screen, rect.At(kCorners[i]));
    // Goes back from the screen to the raster, then to shares of its size. With a raster 100 wide
    // placed at 10.5, a corner at 10 gives -0.005, which is clamped to 0.
    const Vec2 texel = glm::clamp(engine::Apply(to_raster, at) / size, 0.0f, 1.0f);
    quad[i] = {{at.x, at.y}, color, {texel.x, texel.y}};
  }
  SDL_RenderGeometry(renderer, texture, quad.data(), quad.size(), kTriangles.data(),
                     kTriangles.size());
}

}  // namespace

// SDL's software renderer is the one that refuses a blend mode of our own.
SdlGraphics::SdlGraphics(SDL_Renderer& renderer)
    : renderer_(&renderer),
      uses_gpu_(SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlending()) == 0) {}

PixelSize SdlGraphics::Size() const {
  PixelSize size(0);
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void SdlGraphics::Show(std::span<const Piece> pieces) {
  if (uses_gpu_) {
    // Owner ordering keeps expired keys in their place, and a new raster never matches an old
    // entry, even at the same address.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    for (const Piece& piece : pieces) Render(piece);
  } else {
    ShowInSoftware(pieces);
  }
  SDL_RenderPresent(renderer_);
}

void SdlGraphics::ShowInSoftware(std::span<const Piece> pieces) {
  const PixelSize size = Size();
  // Compared before Compose, which gives its frame the new size; afterwards the two would always
  // match.
  if (size != compositor_.Frame().size) {
    software_frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
  }
  const Raster& frame = compositor_.Compose(size, pieces);
  SDL_UpdateTexture(software_frame_.get(), nullptr, frame.Data(), frame.RowBytes());
  SDL_RenderCopy(renderer_, software_frame_.get(), nullptr, nullptr);
}

void SdlGraphics::Render(const Piece& piece) {
  const SDL_Rect clip{piece.box.min.x, piece.box.min.y, piece.box.Size().x, piece.box.Size().y};
  // A turned quadrangle may overhang its box, so it is clipped; null lifts the clip that an
  // earlier piece left.
  SDL_RenderSetClipRect(renderer_, piece.turned ? &clip : nullptr);
  const Rect box = piece.box.ToRect();
  if (!piece.raster) return RenderQuad(renderer_, nullptr, piece, box);
  SDL_Texture* const texture = TextureOf(piece.raster);
  if (piece.turned) return RenderQuad(renderer_, texture, piece, piece.source, piece.transform);

  // The box may reach half a pixel beyond the raster, where SDL allows no texture coordinates.
  // Those slivers are drawn apart, since stretching the raster over them would make it tremble.
  const Rect covered = engine::Bounds(piece.transform, {.max = piece.raster->size}).Intersect(box);
  // If the box spans 10 to 111 and the raster 10.5 to 110.5, the outer columns are half a pixel
  // wide and repeat the edge. Where the raster fills the box they are empty, and RenderQuad skips
  // them.
  const std::array cuts{box.min, covered.min, covered.max, box.max};
  for (std::size_t y = 1; y < cuts.size(); ++y) {
    for (std::size_t x = 1; x < cuts.size(); ++x) {
      RenderQuad(renderer_, texture, piece,
                 {{cuts[x - 1].x, cuts[y - 1].y}, {cuts[x].x, cuts[y].y}});
    }
  }
}

SDL_Texture* SdlGraphics::TextureOf(const std::shared_ptr<const Raster>& raster) {
  Texture& texture = textures_[raster];
  if (!texture) {
    texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    raster->size.x, raster->size.y));
    // Uploaded only once, so the raster's pixels must be final before it is first drawn.
    SDL_UpdateTexture(texture.get(), nullptr, raster->Data(), raster->RowBytes());
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture.get();
}

}  // namespace platform

#include "platform/graphics/sdl_graphics.h"

#include <array>
#include <cmath>
#include <glm/matrix.hpp>

namespace platform {
namespace {

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color VertexColor(Color tint) {
  const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 0xff)); };
  const auto [r, g, b, a] = Premultiplied(tint);
  return {byte(r), byte(g), byte(b), byte(a)};
}

std::array<SDL_Vertex, kCorners.size()> Quad(const Piece& piece) {
  const Matrix to_raster = glm::inverse(piece.transform);
  const Vec2 size = piece.raster ? piece.raster->size : PixelSize(1);
  const SDL_Color color = VertexColor(piece.tint);
  std::array<SDL_Vertex, kCorners.size()> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 at = piece.turned ? engine::Apply(piece.transform, piece.source.At(kCorners[i]))
                                 : piece.box.ToRect().At(kCorners[i]);
    const Vec2 texel = glm::clamp(engine::Apply(to_raster, at) / size, 0.0f, 1.0f);
    quad[i] = {{at.x, at.y}, color, {texel.x, texel.y}};
  }
  return quad;
}

}  // namespace

// SDL's software renderer is the one that refuses a blend mode of our own.
SdlGraphics::SdlGraphics(SDL_Renderer& renderer, bool may_use_gpu)
    : renderer_(&renderer),
      uses_gpu_(may_use_gpu &&
                SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlending()) == 0) {}

PixelSize SdlGraphics::Size() const {
  PixelSize size(0);
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void SdlGraphics::Show(std::span<const Piece> pieces) {
  if (uses_gpu_) {
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    for (const Piece& piece : pieces) Render(piece);
  } else {
    ShowInSoftware(pieces);
  }
  SDL_RenderPresent(renderer_);
}

void SdlGraphics::ShowInSoftware(std::span<const Piece> pieces) {
  const PixelSize size = Size();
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
  SDL_RenderSetClipRect(renderer_, piece.turned ? &clip : nullptr);
  const auto quad = Quad(piece);
  SDL_RenderGeometry(renderer_, piece.raster ? TextureOf(piece.raster) : nullptr, quad.data(),
                     quad.size(), kTriangles.data(), kTriangles.size());
}

SDL_Texture* SdlGraphics::TextureOf(const std::shared_ptr<const Raster>& raster) {
  Texture& texture = textures_[raster];
  if (!texture) {
    texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    raster->size.x, raster->size.y));
    SDL_UpdateTexture(texture.get(), nullptr, raster->Data(), raster->RowBytes());
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture.get();
}

}  // namespace platform

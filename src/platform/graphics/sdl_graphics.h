// The screen of a window. The GPU puts each frame together where there is one, else the CPU does.
#pragma once

#include <SDL_render.h>

#include <map>
#include <memory>

#include "platform/graphics/drawer.h"
#include "platform/graphics/owned.h"
#include "platform/graphics/software_compositor.h"

namespace platform {

class SdlGraphics final : public Drawer {
 public:
  // The renderer must outlive this.
  explicit SdlGraphics(SDL_Renderer& renderer);

  PixelSize Size() const override;
  bool UsesGpu() const { return uses_gpu_; }

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  void Show(std::span<const Piece> pieces) override;
  void ShowInSoftware(std::span<const Piece> pieces);
  void Render(const Piece& piece);
  SDL_Texture* TextureOf(const std::shared_ptr<const Raster>& raster);

  SDL_Renderer* renderer_;
  bool uses_gpu_;
  // A texture lasts as long as its raster stays cached.
  std::map<std::weak_ptr<const Raster>, Texture, std::owner_less<>> textures_;
  SoftwareCompositor compositor_;
  Texture software_frame_;
};

}  // namespace platform

// A screen in memory, for play without a window. It needs no display and no video driver.
#pragma once

#include <filesystem>

#include "platform/graphics/drawer.h"
#include "platform/graphics/software_compositor.h"

namespace platform {

class OffscreenGraphics final : public Drawer {
 public:
  explicit OffscreenGraphics(PixelSize size);

  PixelSize Size() const override { return size_; }

  // The last frame that was drawn.
  const Raster& Frame() const { return compositor_.Frame(); }
  // Writes that frame. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

 private:
  void Show(std::span<const Piece> pieces) override { compositor_.Compose(size_, pieces); }

  PixelSize size_;
  SoftwareCompositor compositor_;
};

}  // namespace platform

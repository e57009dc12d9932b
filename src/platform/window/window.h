// The game's window on the desktop: resizable, and portrait to begin with.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/graphics.h"

namespace platform {

class Window {
 public:
  // Without a size it is as tall as suits the display. Throws when no window can be opened. While
  // it exists, SIGINT, SIGTERM and SIGHUP do not end the process but ask for the window to be
  // closed.
  explicit Window(const std::string& title, std::optional<engine::PixelSize> size = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  engine::Graphics& Screen();
  void SetIcon(const engine::Sprite& sprite);

  // The mouse is reported in points, which a dense display makes larger than pixels.
  engine::Vec2 PixelsPerPoint() const;
  bool WasSignalledToClose() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace platform

/*
 * Opens the SDL window with its renderer and graphics, and turns termination signals into a flag
 * that can be polled. What the window owns lies in Parts, whose member order matters: signals and
 * video are set up first, and destruction runs in reverse, so the graphics go before the renderer
 * and the renderer before the window. The constructor fills the last three in that order, because
 * each is made from the one before. If a step fails it throws, and what was set up so far is
 * undone.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/viewport.h"
#include "platform/graphics/owned.h"
#include "platform/graphics/sdl_graphics.h"
#include "platform/graphics/sprite_painter.h"

namespace platform {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

constexpr PixelSize kUsualSize{540, 960};
constexpr PixelSize kSmallestSize{180, 320};
// Leaves room for the title bar.
constexpr float kShareOfDisplayHeight = 0.9f;
constexpr PixelSize kIconSize{128, 128};

[[noreturn]] void Fail(std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

// Installs its handlers through the member initialisers and puts the earlier ones back when
// destroyed.
class CloseSignals {
 public:
  // The flag outlives the object, so a signal noted for an earlier window would close this one at
  // once.
  CloseSignals() { raised = false; }
  CloseSignals(const CloseSignals&) = delete;
  CloseSignals& operator=(const CloseSignals&) = delete;
  ~CloseSignals() {
    std::signal(SIGINT, on_interrupt_);
    std::signal(SIGTERM, on_terminate_);
    std::signal(SIGHUP, on_hang_up_);
  }

  // A signal handler is given no object, so the flag belongs to the class. It is atomic because
  // the handler may interrupt code that is reading it.
  static inline std::atomic<bool> raised;

 private:
  static void Note(int) { raised = true; }

  void (*on_interrupt_)(int) = std::signal(SIGINT, Note);
  void (*on_terminate_)(int) = std::signal(SIGTERM, Note);
  // Closing the terminal that started the game.
  void (*on_hang_up_)(int) = std::signal(SIGHUP, Note);
};

struct Video {
  // The hints come before the start of video, since SDL may read them while starting. The first
  // lets the click that focuses the window reach the game as well.
  Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Without a display SDL falls back on a driver that shows nothing, which only a test would ask for.
bool LacksDisplay() {
  // Video must have been started: until then SDL returns null, from which no string_view can be
  // made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Keeps the design's shape and takes the tighter limit. For a design of 500 by 1000 on a usable
// area of 1920 by 1000, the factors are 0.9 and 3.84, so the window is 450 by 900.
PixelSize SizeForDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
  const Vec2 shape = engine::Viewport::kDesignSize;
  const float height = static_cast<float>(display.h) * kShareOfDisplayHeight;
  return glm::round(shape * std::min(height / shape.y, static_cast<float>(display.w) / shape.x));
}

// A driver that imitates a GPU is far slower than our own compositor.
bool IsGpuImitated() {
  constexpr unsigned kGlRenderer = 0x1f01;
  // A renderer without an OpenGL context cannot be asked, and counts as not imitated.
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto get =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* const name = get ? get(kGlRenderer) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

Renderer MakeRenderer(SDL_Window* window) {
  Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
  if (renderer && !IsGpuImitated()) return renderer;
  // SDL allows a window one renderer, so the first must go before the second is made.
  renderer.reset();
  // Otherwise SDL would show the finished frames through that same imitation.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

struct Window::Parts {
  CloseSignals signals;
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Renderer renderer;
  std::optional<SdlGraphics> graphics;
};

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : parts_(std::make_unique<Parts>()) {
  if (LacksDisplay()) Fail("there is no display");
  const PixelSize points = size ? *size : SizeForDisplay();
  auto& [signals, video, window, renderer, graphics] = *parts_;
  window.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) Fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  // Nothing is typed, so no input method or on-screen keyboard should appear.
  SDL_StopTextInput();

  renderer = MakeRenderer(window.get());
  if (!renderer) Fail(SDL_GetError());
  // Making a renderer may make the window anew, so it is shown only now.
  SDL_ShowWindow(window.get());
  graphics.emplace(*renderer);
  graphics->LimitPainting(Drawer::kWindowPainting);
  engine::LogInfo("Drawing {}", graphics->UsesGpu() ? "on the GPU" : "in software");
}

// Defined here because deleting Parts needs its full definition.
Window::~Window() = default;

engine::Graphics& Window::Screen() { return *parts_->graphics; }

void Window::SetIcon(const engine::Sprite& sprite) {
  Raster icon = Raster::Painted(
      {.max = kIconSize}, [&](cairo_t* cairo) { SpritePainter().Paint(cairo, sprite, kIconSize); });
  // SDL wants an icon whose colours are not multiplied by their alpha.
  for (std::uint32_t& pixel : icon.pixels) {
    // Colour is divided by alpha: 0x80400000 has alpha 128 and red 64, and 64 * 255 / 128 gives
    // 127, so it becomes 0x807f0000. Pixels with alpha 0 are left alone, which avoids dividing by
    // zero.
    const std::uint32_t alpha = pixel >> 24;
    const auto straight = [&](int shift) {
      return (pixel >> shift & 0xff) * 0xff / alpha << shift;
    };
    if (alpha > 0) pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
  }
  // The surface borrows the raster's pixels instead of copying them, so icon has to outlive it.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.Data(), icon.size.x, icon.size.y, 32, icon.RowBytes(), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

Vec2 Window::PixelsPerPoint() const {
  PixelSize points(0);
  SDL_GetWindowSize(parts_->window.get(), &points.x, &points.y);
  // A window of 540 by 960 points drawn with 1080 by 1920 pixels gives 2 on both axes. The lower
  // bound of 1 prevents division by zero.
  return Vec2(parts_->graphics->Size()) / Vec2(glm::max(points, 1));
}

bool Window::WasSignalledToClose() const { return CloseSignals::raised; }

}  // namespace platform

// A frame like the heaviest of the game, drawn in software while it scrolls.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/graphics/offscreen_graphics.h"

namespace platform {
namespace {

using engine::AssetRef;
using engine::Sprite;
using engine::SpritePaint;

constexpr Vec2 kCanvas{1080, 1920};
// Six rows of 320 fill the canvas height of 1920; the seventh covers the gap that scrolling opens.
constexpr int kRows = 7;
constexpr float kRowHeight = 320;
constexpr int kIcons = 250;
constexpr int kLabels = 60;
constexpr int kChangingLabels = 4;
constexpr int kLimbs = 350;
constexpr int kShapes = 40;
constexpr int kFrames = 600;

AssetRef<Sprite> Svg(Vec2 size, const std::string& body) {
  auto sprite = std::make_shared<Sprite>();
  sprite->data =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", size.x,
                  size.y, body);
  // The key depends on the text alone, so sprites of equal size and body share one.
  sprite->key = std::hash<std::string>()(sprite->data);
  sprite->size = size;
  return sprite;
}

AssetRef<Sprite> Blob(Vec2 size) {
  // Half the stroke falls outside the rect, so the inset of 3 keeps it in the view box: at a width
  // of 20 the rect spans 3 to 17 and the stroke 0 to 20.
  return Svg(size, fmt::format(R"(<rect x="3" y="3" width="{}" height="{}" rx="16" fill="gold"
                                        stroke="indigo" stroke-width="6"/>)",
                               size.x - 6, size.y - 6));
}

class BusyScene {
 public:
  explicit BusyScene(float scale) : scale_(scale) {
    font_->families = "M PLUS 2";
    font_->weight = 800;
    // The widths all differ, so no two shapes share their text or size; shape 3 is 26 by 51, from
    // 20 + 111 % 80.
    for (int i = 0; i < kShapes; ++i) shapes_.push_back(Blob({20 + i * 2, 20 + i * 37 % 80}));
  }

  // Refills one list, so the next call overwrites what the returned reference shows. The scroll is
  // set before any shape or label is added, because Spot reads it.
  const std::vector<engine::DrawCommand>& At(int frame) {
    commands_.clear();
    scroll_ = static_cast<float>(frame) * 7.3f;
    Add(SpritePaint{sky_}, kCanvas, kCanvas / 2.0f);
    for (int row = 0; row < kRows; ++row) {
      // The offset wraps after one row height, which goes unseen because the rows are alike. Row 0
      // is centred from -160 up to just under 160.
      const float y =
          (static_cast<float>(row) - 0.5f) * kRowHeight + std::fmod(scroll_, kRowHeight);
      Add(SpritePaint{ground_}, ground_->size, {kCanvas.x / 2, y});
      Add(SpritePaint{gallery_}, gallery_->size, {kCanvas.x / 2, y});
    }
    for (int i = 0; i < kIcons; ++i) AddShape(i, 0);
    // Limbs continue the icons' numbering, so they take other spots, and each turns 3 degrees a
    // frame.
    for (int i = 0; i < kLimbs; ++i)
      AddShape(kIcons + i, 1 + static_cast<float>(i * 7 + frame * 3));
    // The first four labels get new text with each frame, such as "2.12K" at frame 12; the others
    // keep an amount of 0.
    for (int i = 0; i < kLabels; ++i) AddLabel(i, i < kChangingLabels ? frame : 0);
    return commands_;
  }

 private:
  Vec2 Spot(int index) const {
    // Wraps the centre into the canvas, so the count in view holds steady: index 10 unscrolled
    // gives (1970, 3110), which becomes (890, 1190).
    return glm::mod(Vec2(index * 197, index * 311) + Vec2(0, scroll_), kCanvas);
  }

  void AddShape(int index, float degrees) {
    const AssetRef<Sprite>& shape = shapes_[index % kShapes];
    Add(SpritePaint{shape}, shape->size, Spot(index), degrees);
  }

  void AddLabel(int index, int amount) {
    const engine::TextBlock block{
        .text = fmt::format("{}.{}K", index, amount), .font = font_, .size = 40, .outline = 5};
    Add(engine::TextPaint{std::make_shared<engine::TextBlock>(block)}, {140, 48}, Spot(index * 13));
  }

  void Add(decltype(engine::DrawCommand::paint) paint, Vec2 size, Vec2 at, float degrees = 0) {
    // Canvas y points up and pixel y down, hence the negative scale and the shift by the full
    // height: at scale 0.5, (100, 200) lands on (50, 860). The rect is centred on the origin so
    // that it turns about its middle.
    const Matrix to_pixels = engine::Compose({0, kCanvas.y * scale_}, 0, {scale_, -scale_});
    commands_.push_back({.paint = std::move(paint),
                         .rect = {size / -2.0f, size / 2.0f},
                         .transform = to_pixels * engine::Compose(at, degrees),
                         .clip = {.max = kCanvas * scale_}});
  }

  float scale_;
  float scroll_ = 0;
  std::shared_ptr<engine::Font> font_ = std::make_shared<engine::Font>();
  AssetRef<Sprite> sky_ = Svg(kCanvas, R"(<rect width="100%" height="100%" fill="skyblue"/>)");
  AssetRef<Sprite> ground_ =
      Svg({kCanvas.x, kRowHeight}, R"(<rect width="100%" height="100%" fill="sienna"/>)");
  AssetRef<Sprite> gallery_ = Blob({1000, 280});
  std::vector<AssetRef<Sprite>> shapes_;
  std::vector<engine::DrawCommand> commands_;
};

void DrawBusyFrame(benchmark::State& state) {
  const float scale = static_cast<float>(state.range(0)) / kCanvas.x;
  OffscreenGraphics graphics(kCanvas * scale);
  BusyScene scene(scale);
  std::vector<double> milliseconds;
  for (auto _ : state) {
    // The count of times taken so far is the frame number. Building the commands stays outside the
    // times collected here.
    const auto& commands = scene.At(static_cast<int>(milliseconds.size()));
    const auto start = std::chrono::steady_clock::now();
    graphics.Draw(engine::kBlack, scale, commands);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(took.count());
  }
  // Read before the sort, which loses the order of the frames.
  state.counters["first_ms"] = milliseconds.front();
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(DrawBusyFrame)
    ->ArgName("width")
    ->Arg(540)
    ->Arg(1080)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform

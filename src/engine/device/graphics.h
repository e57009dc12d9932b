// What the device draws: a frame is a list of plain commands, from back to front.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

enum class TextAlign { kLeft, kCenter, kRight };

// A run of bytes in a text that has a colour of its own.
struct ColorSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  Color color;

  bool operator==(const ColorSpan&) const = default;
};

// A text ready to be shaped. Lengths are in scene units, and the lines break in the same places
// at every pixel size.
struct TextBlock {
  // UTF-8, without markup.
  std::string text;
  std::vector<ColorSpan> spans;
  AssetRef<Font> font;
  // The height of the em square.
  float size = 0;
  // The height of a line as a multiple of `size`, whichever fonts the letters come from. The
  // distance between baselines is that times the font's `line_spacing`.
  float line_height = 1.2f;
  // Lines are wrapped to this width; 0 for none.
  float wrap_width = 0;
  // How the lines stand to each other, as seen on the screen. Those of a paragraph that runs
  // right to left start flush on the right unless centred.
  TextAlign align = TextAlign::kCenter;
  Color color;
  // How far the outline reaches beyond the letters; 0 for none.
  float outline = 0;
  Color outline_color = kBlack;

  bool operator==(const TextBlock&) const = default;
};

struct TextMetrics {
  // The widest line by the height of the lines, outline not counted: `line_height` x `size` for
  // the first and the distance between baselines for each further one. A word too long for
  // `wrap_width` is not broken: it makes the text wider than that.
  Vec2 size{0};
  int lines = 0;
  // Some character is in no font, or some mark has no letter to carry it.
  bool has_missing_glyphs = false;
};

// Fills the rectangle with the tint.
struct SolidPaint {
  bool operator==(const SolidPaint&) const = default;
};

// Stretches a sprite over the rectangle, keeping its sliced borders, or repeats it at its own size
// from the top left corner.
struct SpritePaint {
  AssetRef<Sprite> sprite;
  bool tiled = false;
  // The part that is shown, in fractions of the rectangle from its bottom left corner.
  Rect shown{{0, 0}, {1, 1}};

  bool operator==(const SpritePaint&) const = default;
};

// Draws a text in a rectangle of its measured size. Outlines and accents may reach beyond it.
struct TextPaint {
  std::shared_ptr<const TextBlock> block;

  bool operator==(const TextPaint&) const = default;
};

struct DrawCommand {
  using Paint = std::variant<SolidPaint, SpritePaint, TextPaint>;

  Paint paint;
  // In the units of whatever is drawn, y upwards.
  Rect rect;
  // From those units to pixels, y downwards. It may turn and mirror.
  Matrix transform = kIdentity;
  // In pixels.
  Rect clip;
  // Multiplies every pixel.
  Color tint;

  bool operator==(const DrawCommand&) const = default;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual PixelSize Size() const = 0;

  // Draws and shows one frame. The same commands give the same pixels, whatever was drawn before.
  // `base_scale` is the canvas's pixels per unit. Whatever is shown at a round multiple of it is
  // sharpest; other scales are cheap to pass through, so animate a scale rather than a size.
  virtual void Draw(Color background, float base_scale, std::span<const DrawCommand> commands) = 0;
  // The same for the first frame of a scene, which has everything to paint: a screen that must not
  // stall may paint it over several calls, keeping the frame before on view meanwhile. Says
  // whether this frame was shown.
  virtual bool DrawWhenReady(Color background, float base_scale,
                             std::span<const DrawCommand> commands) = 0;

  virtual TextMetrics Measure(const TextBlock& block) = 0;

  // The alpha of a sprite at a point given in fractions of its size from the bottom left corner.
  virtual float AlphaAt(const Sprite& sprite, Vec2 fraction) = 0;
};

}  // namespace engine

/*
 * Shapes a marked-up text into a block, measures it and draws it at its place in the rectangle.
 * Shape does the costly work on demand and keeps the result in shaped_; the size, the extent, the
 * overflow test and Paint all read from there. Whatever alters the outcome has to drop that result
 * through Reshape, except the colour, which Shape compares itself. When the node follows its text,
 * Reshape also asks for a layout, and OnLayout then writes the measured size back to the node.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/scene/node_properties.h"
#include "engine/scene/placement_markup.h"

namespace engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();
// Best fit tries sizes this far apart.
constexpr float kSizeStep = 2;

// Splits the colour markup off a text. Whatever is not well-formed markup stays as it is written.
void ReadMarkup(std::string_view text, TextBlock& block) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  // The colours that are open, innermost last, so that a closing tag returns to the one around it.
  std::vector<Color> open;
  size_t span_begin = 0;
  // Ends the run of text that began at span_begin and starts the next. If red opens before the b
  // of "abcd" and green covers only the c, the spans are 1 to 2 red, 2 to 3 green and 3 to 4 red;
  // the a gets none. Empty runs are left out.
  const auto end_span = [&] {
    const size_t begin = std::exchange(span_begin, block.text.size());
    if (!open.empty() && begin < span_begin)
      block.spans.push_back({begin, span_begin, open.back()});
  };

  while (!text.empty()) {
    const size_t tag_end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    const std::optional<Color> color =
        tag_end == std::string_view::npos
            ? std::nullopt
            : Color::FromHex(text.substr(kOpen.size(), tag_end - kOpen.size()));
    if (color) {
      end_span();
      open.push_back(*color);
      text.remove_prefix(tag_end + 1);
    } else if (!open.empty() && text.starts_with(kClose)) {
      end_span();
      open.pop_back();
      text.remove_prefix(kClose.size());
    } else {
      // Moves a single character, so a tag that cannot be read ends up in the text piece by piece.
      block.text += text.front();
      text.remove_prefix(1);
    }
  }
  // A colour that is still open at the end covers the rest of the text.
  end_span();
}

bool Fits(const TextMetrics& metrics, Vec2 room) {
  // Half a unit of excess is let through, so that rounding in the measurement does not count as an
  // overflow.
  constexpr float kSlack = 0.5f;
  return metrics.size.x - kSlack <= room.x && metrics.size.y - kSlack <= room.y;
}

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Reshape();
}

std::string Label::PlainText() const {
  TextBlock block;
  ReadMarkup(text_, block);
  return block.text;
}

void Label::SetFont(AssetRef<Font> font) {
  style_.font = std::move(font);
  Reshape();
}

void Label::SetOutlineColor(Color color) {
  style_.outline_color = color;
  Reshape();
}

void Label::SetBestFit(std::optional<SizeRange> range) {
  best_fit_ = range;
  Reshape();
}

bool Label::Overflows() const {
  if (text_.empty()) return false;
  const Shaped& shaped = Shape(Owner().Size());
  return shaped.metrics.has_missing_glyphs || !Fits(shaped.metrics, shaped.room);
}

void Label::Paint(Painter& painter) const {
  const Rect& rect = painter.State().rect;
  // The text may stick out of its rectangle, so the visibility check allows one font size on each
  // side. It comes before Shape, which saves shaping a text that is out of view.
  const Vec2 reach(style_.size);
  if (text_.empty() || !painter.CanShow({rect.min - reach, rect.max + reach})) return;

  // The block already holds the colour, so the tint is white and adds only the alpha.
  painter.Add(TextPaint{Shape(rect.Size()).block}, TextRectIn(rect),
              kWhite.WithAlpha(GetColor().a));
}

Rect Label::TextRectIn(const Rect& rect) const {
  if (text_.empty()) return {rect.Center(), rect.Center()};
  const Vec2 size = Shape(rect.Size()).metrics.size;
  // The same fraction of the text and of the rectangle meet: with 0.5, a text 60 wide in a
  // rectangle 100 wide starts at 20.
  const Vec2 corner = rect.At(align_) - size * align_;
  return {corner, corner + size};
}

void Label::Load(NodeProperties& properties) {
  static constexpr Choice<Fit> kFits[] = {
      {"none", Fit::kNone}, {"width", Fit::kWidth}, {"height", Fit::kHeight}, {"both", Fit::kBoth}};

  Graphic::Load(properties);
  properties.Read("text", text_);
  properties.Read("font", style_.font);
  properties.Read("font-size", style_.size);
  properties.Read("line-height", style_.line_height);
  properties.Read("outline", style_.outline);
  properties.Read("outline-color", style_.outline_color);
  properties.Read("wrap", wraps_);
  properties.Read("fit", fit_, kFits);
  properties.Read("max-width", max_width_);
  // The font size is the upper end of the range, so it has to be read before this.
  if (float smallest = 0; properties.Read("min-font-size", smallest)) {
    best_fit_ = SizeRange{smallest, style_.size};
  }
  ReadFraction(properties, "align", align_);
  // Only exactly 0 and 1 align the lines to a side; 0.25 places the text at a quarter but centres
  // its lines.
  style_.align = align_.x == 0   ? TextAlign::kLeft
                 : align_.x == 1 ? TextAlign::kRight
                                 : TextAlign::kCenter;
}

void Label::OnLayout() {
  const Vec2 size = Owner().Size();
  const Vec2 text = TextSize();
  // A followed width stops at the limit: a text 420 wide with a limit of 300 makes the node 300
  // wide.
  Owner().SetSize({fit_ == Fit::kHeight ? size.x : std::min(text.x, Room(size).x),
                   fit_ == Fit::kWidth ? size.y : text.y});
}

void Label::Reshape() {
  shaped_.block = nullptr;
  if (fit_ != Fit::kNone) RequestLayout();
}

// Sides that follow the text do not confine it, apart from the width limit; the others keep the
// node's size.
Vec2 Label::Room(Vec2 size) const {
  if (fit_ == Fit::kWidth || fit_ == Fit::kBoth) size.x = max_width_ > 0 ? max_width_ : kUnbounded;
  if (fit_ == Fit::kHeight || fit_ == Fit::kBoth) size.y = kUnbounded;
  return size;
}

const Label::Shaped& Label::Shape(Vec2 size) const {
  // The alpha is left to the tint, so that a text which fades is shaped once.
  const Color color = GetColor().WithAlpha(1);
  // The size is not compared, so a kept block answers for any size until Reshape drops it;
  // OnResize does that.
  if (shaped_.block && shaped_.block->color == color) return shaped_;

  Engine& engine = Engine::Current();
  TextBlock block = style_;
  ReadMarkup(text_, block);
  block.color = color;
  if (!block.font) block.font = engine.Assets().DefaultFont();
  shaped_.room = Room(size);
  // 0 stands for no wrapping. A real width is kept at 1 or more, so that an empty rectangle is not
  // taken for that.
  block.wrap_width = wraps_ && shaped_.room.x != kUnbounded ? std::max(shaped_.room.x, 1.0f) : 0;

  const SizeRange range = best_fit_.value_or(SizeRange{block.size, block.size});
  // A range of 20 to 25 tries 25, 23, 21 and 20. The smallest size is accepted even if the text
  // does not fit, and without best fit both ends are equal, so one measurement is enough.
  for (block.size = range.largest;; block.size = std::max(block.size - kSizeStep, range.smallest)) {
    shaped_.metrics = engine.Device().graphics.Measure(block);
    if (block.size <= range.smallest || Fits(shaped_.metrics, shaped_.room)) break;
  }
  shaped_.block = std::make_shared<TextBlock>(std::move(block));
  return shaped_;
}

}  // namespace engine

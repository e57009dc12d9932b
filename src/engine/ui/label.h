// A text in a node's rectangle. It is shaped only when it is drawn or its size is needed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Label : public Graphic {
 public:
  // The text may hold <color=#RRGGBB> or <color=#RRGGBBAA> and </color>.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The text as it is read, without that markup.
  std::string PlainText() const;

  const AssetRef<Font>& GetFont() const { return style_.font; }
  void SetFont(AssetRef<Font> font);
  float FontSize() const { return style_.size; }
  void SetOutlineColor(Color color);

  // With best fit, the text takes the largest size in the range at which it fits its rectangle.
  struct SizeRange {
    float smallest = 0;
    float largest = 0;

    bool operator==(const SizeRange&) const = default;
  };
  const std::optional<SizeRange>& BestFit() const { return best_fit_; }
  void SetBestFit(std::optional<SizeRange> range);

  // The font size and the extent of the text as it is drawn.
  float ShownFontSize() const { return Shape(Owner().Size()).block->size; }
  Vec2 TextSize() const { return Shape(Owner().Size()).metrics.size; }
  // Where the text is drawn, in the node's own space; empty when there is no text.
  Rect TextRect() const { return TextRectIn(Owner().LocalRect()); }
  // The text does not fit its rectangle, or has a character that no font can draw.
  bool Overflows() const;

  void Paint(Painter& painter) const override;

 private:
  // Which sides of the node follow the text.
  enum class Fit { kNone, kWidth, kHeight, kBoth };

  struct Shaped {
    std::shared_ptr<const TextBlock> block;
    TextMetrics metrics;
    Vec2 room{0};
  };

  void Load(NodeProperties& properties) override;
  void OnEnable() override { Reshape(); }
  void OnResize() override { Reshape(); }
  void OnLayout() override;

  void Reshape();
  Rect TextRectIn(const Rect& rect) const;
  Vec2 Room(Vec2 size) const;
  const Shaped& Shape(Vec2 size) const;

  std::string text_;
  // Everything of the block but its text, colour and wrapping.
  TextBlock style_{.size = 32};
  std::optional<SizeRange> best_fit_;
  // Where the text stands in the rectangle, in fractions.
  Vec2 align_{0.5f};
  bool wraps_ = false;
  Fit fit_ = Fit::kNone;
  // The most that a label which follows its text's width may take; 0 for no limit.
  float max_width_ = 0;
  mutable Shaped shaped_;
};

}  // namespace engine

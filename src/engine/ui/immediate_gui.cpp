/*
 * Keeps a list of buttons that lives for one frame. OnFrame empties it and has DeclareButtons fill
 * it again through GuiButton; Paint and IsHit then work from that list. A click is stored when it
 * comes in and answered by the next round of declarations.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>
#include <limits>

#include "engine/assets/asset_store.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr Color kFace{0.2f, 0.2f, 0.25f, 0.9f};
constexpr float kFontSize = 22;

}  // namespace

void ImmediateGui::Arrange(PaintState& state) const {
  // The whole state is replaced, so no tint, transform or clip from the nodes above carries over.
  state = {.clip = Engine::Current().View().CanvasRect(),
           .depth = {std::numeric_limits<int>::max()}};
}

void ImmediateGui::Paint(Painter& painter) const {
  Engine& engine = Engine::Current();
  for (const auto& [rect, caption] : items_) {
    const auto block = std::make_shared<TextBlock>(TextBlock{.text = caption,
                                                             .font = engine.Assets().DefaultFont(),
                                                             .size = kFontSize,
                                                             .wrap_width = rect.Size().x});
    const Vec2 half = engine.Device().graphics.Measure(*block).size * 0.5f;
    painter.Add(SolidPaint(), rect, kFace);
    painter.Add(TextPaint{block}, {rect.Center() - half, rect.Center() + half}, kWhite);
  }
}

bool ImmediateGui::IsHit(Vec2 point, const Rect&) const {
  return std::ranges::any_of(items_,
                             [point](const Item& item) { return item.rect.Contains(point); });
}

bool ImmediateGui::GuiButton(Vec2 corner, Vec2 size, std::string caption) {
  const Vec2 top_left = Engine::Current().View().CanvasRect().At({0, 1});
  // The canvas has y pointing up: corner (10, 20) with size (100, 40) puts the bottom left at (10,
  // -60) from the top left.
  const Vec2 bottom_left = top_left + Vec2(corner.x, -corner.y - size.y);
  const Rect rect{bottom_left, bottom_left + size};
  items_.push_back({rect, std::move(caption)});
  // Press and release must lie in the same button, so a drag from one to another clicks neither.
  return released_at_ && rect.Contains(pressed_at_) && rect.Contains(*released_at_);
}

void ImmediateGui::OnFrame() {
  items_.clear();
  DeclareButtons();
  // Cleared only after the declarations, so that each button can see the click, and for one frame
  // only.
  released_at_.reset();
}

}  // namespace engine

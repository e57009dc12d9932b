/*
 * Draws a sprite or a plain colour over a rectangle, in whole or in part, and decides which points
 * of it can be pressed. Paint combines two independent steps: ShownPart gives the visible share in
 * fractions, and PictureRect gives the place of the whole picture. IsHit uses the same picture
 * rectangle, so that presses line up with what is drawn.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/node_properties.h"

namespace engine {

void Image::SizeToSprite() {
  if (sprite_) Owner().SetSize(sprite_->size);
}

// The comparison is false for NaN, which therefore ends as 0.
void Image::SetFillAmount(float fill) { fill_ = fill > 0 ? std::min(fill, 1.0f) : 0; }

void Image::Paint(Painter& painter) const {
  if (fill_ == 0) return;
  const Rect& rect = painter.State().rect;
  const Rect shown = ShownPart();
  if (mode_ == Mode::kSolid) {
    // A solid colour is cut down here, whereas a sprite is passed on with its full rectangle and
    // the part to show.
    painter.Add(SolidPaint(), {rect.At(shown.min), rect.At(shown.max)}, GetColor());
  } else if (ShownSprite() && painter.CanShow(rect)) {
    painter.Add(SpritePaint{ShownSprite(), mode_ == Mode::kTile, shown}, PictureRect(rect),
                GetColor());
  }
}

bool Image::IsHit(Vec2 point, const Rect& rect) const {
  // The hit margin counts only on this path; the alpha test has no pixels outside the picture.
  if (alpha_hit_threshold_ <= 0 || !sprite_) return Graphic::IsHit(point, rect);
  const Rect picture = PictureRect(rect);
  if (!picture.Contains(point)) return false;
  const Vec2 fraction = (point - picture.min) / picture.Size();
  return Engine::Current().Device().graphics.AlphaAt(*sprite_, fraction) >= alpha_hit_threshold_;
}

void Image::Load(NodeProperties& properties) {
  static constexpr Choice<Mode> kModes[] = {{"stretch", Mode::kStretch},
                                            {"contain", Mode::kContain},
                                            {"tile", Mode::kTile},
                                            {"solid", Mode::kSolid}};
  static constexpr Choice<Edge> kEdges[] = {{"left", Edge::kLeft},
                                            {"right", Edge::kRight},
                                            {"bottom", Edge::kBottom},
                                            {"top", Edge::kTop}};

  Graphic::Load(properties);
  properties.Read("sprite", sprite_);
  properties.Read("mode", mode_, kModes);
  properties.Read("fill-from", fill_from_, kEdges);
  properties.Read("alpha-hit", alpha_hit_threshold_);
  // Read into a local first, so that the value passes through the clamping of SetFillAmount.
  if (float fill = 0; properties.Read("fill", fill)) SetFillAmount(fill);

  // The sprite's size is a fallback for a node that neither stretches with its anchors nor has a
  // size of its own.
  const bool stretches = Owner().GetPlacement().anchors.Size() != Vec2(0);
  if (!stretches && Owner().SizeDelta() == Vec2(0)) SizeToSprite();
}

Rect Image::PictureRect(const Rect& rect) const {
  if (mode_ != Mode::kContain) return rect;
  // Callers make sure that there is a sprite. A 50 by 50 sprite in a 200 by 100 rectangle has room
  // for 4 and 2 times its size; the smaller factor wins, giving 100 by 100 in the middle.
  const Vec2 own_size = ShownSprite()->size;
  const Vec2 room = rect.Size() / own_size;
  const Vec2 half = own_size * std::min(room.x, room.y) * 0.5f;
  return {rect.Center() - half, rect.Center() + half};
}

Rect Image::ShownPart() const {
  switch (fill_from_) {
    case Edge::kRight:
      return {{1 - fill_, 0}, {1, 1}};
    case Edge::kBottom:
      return {{0, 0}, {1, fill_}};
    case Edge::kTop:
      return {{0, 1 - fill_}, {1, 1}};
    case Edge::kLeft:
      break;
  }
  return {{0, 0}, {fill_, 1}};
}

}  // namespace engine

/*
 * Reads a graphic's colour and press settings, and tests presses against its rectangle, widened by
 * the margin on every side.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node_properties.h"

namespace engine {

bool Graphic::IsHit(Vec2 point, const Rect& rect) const {
  return Rect{rect.min - hit_margin_, rect.max + hit_margin_}.Contains(point);
}

void Graphic::Load(NodeProperties& properties) {
  properties.Read("color", color_);
  properties.Read("hit", takes_presses_);
  properties.Read("hit-margin", hit_margin_);
}

}  // namespace engine

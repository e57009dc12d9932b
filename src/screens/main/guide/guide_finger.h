// The guide's pointer: a hand that bobs over the control whose child it is.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "framework/prelude.h"

namespace deepworks {

class GuideFinger : public Visual {
 public:
  static GuideFinger& PlaceOn(Node& target);

  // Stands on the middle of the target's top edge, or of its bottom edge pointing up, mirrored or
  // not: the first of those in which the hand hides no text of the target's screen and stays on
  // the screen, or else the one that hides the least.
  void Align();

  Node& Target() const { return *Owner().Parent(); }
  // The hand on the canvas at its full size, as the pointer stands now.
  Rect HandRect() const;

  // No list or panel around the target cuts the hand off.
  void Arrange(PaintState& state) const override;

 private:
  // From the middle of the target, to the edge that a hand facing that way stands on.
  Vec2 EdgeFor(Vec2 facing) const;
  // From the middle of the target.
  Vec2 edge_{0};
};

}  // namespace deepworks

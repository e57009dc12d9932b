// The guide's pointer: a hand that bobs over the control whose child it is.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "framework/prelude.h"

namespace deepworks {

class GuideFinger : public Visual {
 public:
  static GuideFinger& PlaceOn(Node& target);

  // Stands on the middle of the target's top edge. A hand that would not fit on the screen there is
  // mirrored, or points up at the bottom edge.
  void Align();

  Node& Target() const { return *Owner().Parent(); }

  // No list or panel around the target cuts the hand off.
  void Arrange(PaintState& state) const override;

 private:
  // From the middle of the target.
  Vec2 edge_{0};
};

}  // namespace deepworks

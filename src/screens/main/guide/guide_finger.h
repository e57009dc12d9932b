// The guide's pointer: a hand that bobs over the control whose child it is.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "framework/prelude.h"

namespace deepworks {

class GuideFinger : public Visual {
 public:
  // Stands on the middle of the target's top edge, or points up at its bottom edge when the hand
  // would not fit on the screen.
  static GuideFinger& PlaceOn(Node& target);

  Node& Target() const { return *Owner().Parent(); }

  // No list or panel around the target cuts the hand off.
  void Arrange(PaintState& state) const override;
};

}  // namespace deepworks

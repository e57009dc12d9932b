// The base of a pinch-and-drag component that is switched off while other screens cover its own.
#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

class SwitchableGesture : public Component {
 public:
  // While this is false the gesture ignores every touch.
  bool isFinger = true;
};

}  // namespace deepworks

// What stands between the player's finger and a control at one moment.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "framework/prelude.h"

namespace deepworks {

class ViewBase;

enum class Reach {
  // Hidden, disabled or off the screen for good.
  kNone,
  // Under another screen or a panel, which must be closed first.
  kCovered,
  // Its list or map must move first.
  kScrolledAway,
  kTappable,
};

// It holds until the next frame.
class ReachTest {
 public:
  ReachTest();

  // The open screen that lies over all others, or null.
  const ViewBase* TopScreen() const { return top_screen_; }

  Reach Of(const Node& control);
  // Whether a press at the point of the canvas lands on the node or on something in it.
  bool Lands(Vec2 point, const Node& node);

 private:
  const ViewBase* top_screen_ = nullptr;
  // Made on first use, as it walks the whole scene.
  std::optional<HitMap> hits_;
};

// Moves the list or the map around the control so that it comes into view.
void ScrollTo(const Node& control);

}  // namespace deepworks

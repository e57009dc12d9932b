// What a player could see of a node at one moment, and where a finger could reach it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/visual.h"

namespace driver {

// Each optional field is there only where it applies.
struct NodeInfo {
  std::string path;
  // The node and all its ancestors are active.
  bool visible = false;
  // In pixels from the top left corner.
  engine::Rect rect;
  // Of a label: its text with any colour markup, and as it is read.
  std::optional<std::string> text;
  std::optional<std::string> plain_text;
  std::optional<bool> overflows;
  std::optional<std::string> sprite;
  // Of a button.
  std::optional<bool> interactable;
  std::optional<bool> tappable;
};

// The top-level node "UIRoot", or in a scene without one the parent of the top-level nodes.
engine::Node& UiRoot(engine::Engine& engine);

// It holds until the next frame.
class Inspector {
 public:
  explicit Inspector(engine::Engine& engine);

  NodeInfo Describe(const engine::Node& node) const;
  std::vector<NodeInfo> DescribeVisibleBelow(const engine::Node& node) const;

  // Some of the node lies on the screen and inside the views around it.
  bool IsInView(const engine::Node& node) const;

  // A pixel at which a press reaches the node: the middle of what is in view, if that one does.
  std::optional<engine::Vec2> PointThatReaches(const engine::Node& node) const;
  // For a node without such a point, words like "is hidden".
  std::string WhyOutOfReach(const engine::Node& node) const;

  // The part of the node that lies on the screen and inside the views around it, in pixels.
  engine::Rect PixelsInView(const engine::Node& node) const;
  // A press at that pixel reaches the node.
  bool Reaches(engine::Vec2 pixel, const engine::Node& node) const;

 private:
  std::string PathOf(const engine::Node& node) const;
  engine::Rect PixelRect(const engine::Node& node) const;
  engine::Node* HitAt(engine::Vec2 pixel) const;
  std::optional<engine::Vec2> Search(const engine::Rect& area, const engine::Node& node) const;

  const engine::Node& ui_root_;
  engine::Viewport view_;
  engine::HitMap hits_;
};

}  // namespace driver

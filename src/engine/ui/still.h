// A picture of a tree as it was at one moment, which can stay on screen after the tree has gone.
#pragma once

#include <vector>

#include "engine/scene/visual.h"

namespace engine {

// It takes no presses, and is drawn where the tree was, wherever its own node lies.
class Still : public Visual {
 public:
  explicit Still(std::vector<DrawCommand> picture) : picture_(std::move(picture)) {}

  // The picture of a node and everything below it.
  static std::vector<DrawCommand> Capture(const Node& node);

  void Paint(Painter& painter) const override;

 private:
  std::vector<DrawCommand> picture_;
};

}  // namespace engine

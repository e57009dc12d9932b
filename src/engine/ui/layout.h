// Components that place the active children of their node, and can size the node to them. They work
// at the end of a frame in which something changed.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Keeps its node out of its parent's layout.
class Floating : public Component {
 public:
  bool Floats() const { return floats_; }

 private:
  void Load(NodeProperties& properties) override;

  bool floats_ = true;
};

class Layout : public Component {
 protected:
  void Load(NodeProperties& properties) override;

  // Gives the node the content's size where it should follow it, and says where the content lies.
  Rect Enclose(Vec2 content) const;
  // Moves a child into a slot. In one that is larger, it stands as the content does in the node.
  void Place(Node& child, const Rect& slot) const;

  Vec2 Gap() const { return gap_; }
  Vec2 Align() const { return align_; }

 private:
  virtual void Arrange(const std::vector<Node*>& children) = 0;

  void OnEnable() override { RequestLayout(); }
  void OnResize() override { RequestLayout(); }
  void OnChildrenChange() override { RequestLayout(); }
  void OnLayout() override;

  Insets padding_;
  Vec2 gap_{0};
  // Where the content stands in the node, in fractions.
  Vec2 align_{0.5f};
  // 1 on each axis on which the node follows its content, though never below `min_size_`.
  Vec2 fit_{0};
  Vec2 min_size_{0};
};

// From left to right.
class RowLayout : public Layout {
 private:
  void Arrange(const std::vector<Node*>& children) override;
};

// From top to bottom.
class ColumnLayout : public Layout {
 private:
  void Arrange(const std::vector<Node*>& children) override;
};

// In rows of equal cells. A last row that is not full follows the alignment.
class GridLayout : public Layout {
 private:
  void Load(NodeProperties& properties) override;
  void Arrange(const std::vector<Node*>& children) override;

  int columns_ = 1;
  Vec2 cell_{0};
};

}  // namespace engine

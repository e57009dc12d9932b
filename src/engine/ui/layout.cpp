/*
 * Places a node's children in a row, a column or a grid, and can fit the node around them.
 * OnLayout gathers the children that take part and hands them to the Arrange of the derived class.
 * That one works out the size of the content, calls Enclose to fit the node and get the content's
 * rectangle, and then sets each child into its slot with Place.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/node_properties.h"
#include "engine/scene/placement_markup.h"

namespace engine {
namespace {

enum Axis { kAcross = 0, kDown = 1 };

// The size of the children side by side along one axis.
Vec2 LineSize(const std::vector<Node*>& children, Axis axis, Vec2 gap) {
  // Children of 50 by 20 and 30 by 40 with a gap of 10 across give 90 by 40: lengths add up, the
  // other side takes the largest.
  Vec2 size(0);
  for (const Node* child : children) {
    const Vec2 own = child->Size();
    size[axis] += own[axis] + (child == children.front() ? 0 : gap[axis]);
    size[1 - axis] = std::max(size[1 - axis], own[1 - axis]);
  }
  return size;
}

}  // namespace

void Floating::Load(NodeProperties& properties) { properties.Read("floating", floats_); }

void Layout::Load(NodeProperties& properties) {
  static constexpr Choice<Vec2> kFits[] = {
      {"none", {0, 0}}, {"width", {1, 0}}, {"height", {0, 1}}, {"both", {1, 1}}};
  properties.Read("padding", padding_);
  properties.Read("gap", gap_);
  properties.Read("fit", fit_, kFits);
  properties.Read("min-size", min_size_);
  ReadFraction(properties, "align", align_);
}

Rect Layout::Enclose(Vec2 content) const {
  if (fit_ != Vec2(0)) {
    // The fit is 1 or 0 for each axis, so an axis that does not follow the content gets no change.
    const Vec2 change = (glm::max(content + padding_.Total(), min_size_) - Owner().Size()) * fit_;
    // Rounding must not keep a layout going.
    constexpr float kNoChange = 0.01f;
    if (glm::length(change) > kNoChange) Owner().SetSizeDelta(Owner().SizeDelta() + change);
  }
  // Read after the resize above, so that the content is aligned in the new rectangle.
  const Vec2 corner = Owner().LocalRect().Shrink(padding_).At(align_) - content * align_;
  return {corner, corner + content};
}

void Layout::Place(Node& child, const Rect& slot) const {
  // Matches the same fraction of child and slot, wherever the child's own origin lies in its
  // rectangle.
  child.SetLocalPosition(slot.At(align_) - child.LocalRect().At(align_));
}

void Layout::OnLayout() {
  std::vector<Node*> children;
  for (Node& child : Owner().Children()) {
    const auto* floating = child.Get<Floating>();
    if (child.IsActive() && !child.IsExpired() && !(floating && floating->Floats())) {
      children.push_back(&child);
    }
  }
  Arrange(children);
}

void RowLayout::Arrange(const std::vector<Node*>& children) {
  Rect slot = Enclose(LineSize(children, kAcross, Gap()));
  for (Node* child : children) {
    slot.max.x = slot.min.x + child->Size().x;
    Place(*child, slot);
    slot.min.x = slot.max.x + Gap().x;
  }
}

void ColumnLayout::Arrange(const std::vector<Node*>& children) {
  Rect slot = Enclose(LineSize(children, kDown, Gap()));
  // With y pointing up, the column is filled from the top edge downwards.
  for (Node* child : children) {
    slot.min.y = slot.max.y - child->Size().y;
    Place(*child, slot);
    slot.max.y = slot.min.y - Gap().y;
  }
}

void GridLayout::Load(NodeProperties& properties) {
  Layout::Load(properties);
  cell_ = properties.Required<Vec2>("cell");
  columns_ = properties.Required<int>("columns");
  // Arrange divides by this number.
  if (columns_ < 1) properties.Reject("columns", "1 or more");
}

void GridLayout::Arrange(const std::vector<Node*>& children) {
  const int count = static_cast<int>(children.size());
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns_ - 1) / columns_;
  const Vec2 pitch = cell_ + Gap();
  // Each pitch includes a gap, so the last one is taken off; without children that would make the
  // height negative, hence the limit.
  const Rect grid = Enclose(glm::max(Vec2(columns_, rows) * pitch - Gap(), 0.0f));
  for (int i = 0; i < count; ++i) {
    const int row = i / columns_;
    // Only an unfinished last row has empty cells. With 7 children in 3 columns it has 2, and an
    // alignment of 0.5 moves its one child by 1 cell, into the middle.
    const int empty_cells = std::max(0, (row + 1) * columns_ - count);
    const Vec2 cell = Vec2(i % columns_, row) + Vec2(empty_cells, 0) * Align();
    const Vec2 corner = grid.At({0, 1}) + Vec2(cell.x * pitch.x, -cell.y * pitch.y - cell_.y);
    children[i]->SetSize(cell_);
    Place(*children[i], {corner, corner + cell_});
  }
}

}  // namespace engine

/*
 * Walks the node tree either to paint it or to find what can be pressed. Both walks hand a
 * PaintState from parent to child: a node places itself in it, its visuals change it, and then
 * those visuals and the children receive it. Painter gathers commands in tree order and sorts them
 * by depth. HitMap sorts its areas the same way, so a search from the back meets the topmost
 * first.
 */
#include "engine/scene/visual.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Pressing skips Decorate and ignores opacity, so a node faded to nothing can still take presses.
enum class Purpose { kDrawing, kPressing };

template <typename Call>
void ForEachVisual(const Node& node, const Call& call) {
  for (const auto& component : node.Components()) {
    const Visual* visual = component->IsLive() ? component->AsVisual() : nullptr;
    if (visual) call(*visual);
  }
}

// Derives a node's state from its parent's. Sizes and positions must come from parent.rect,
// because state.rect is overwritten at once.
PaintState Enter(const Node& node, const PaintState& parent, Purpose purpose) {
  const Placement& placement = node.GetPlacement();
  PaintState state = parent;
  state.rect = placement.LocalRect(parent.rect);
  // Without rotation or scale only the translation column changes, which saves a full matrix
  // product.
  if (placement.rotation == 0 && placement.scale == Vec2(1)) {
    state.transform[2] = {Apply(parent.transform, placement.LocalPosition(parent.rect)), 1};
  } else {
    state.transform *= placement.ToParent(parent.rect);
  }
  // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25.
  state.tint.a *= node.Opacity();
  ForEachVisual(node, [&](const Visual& visual) {
    // Visuals take effect in component order, each seeing what the ones before it changed.
    visual.Arrange(state);
    if (purpose == Purpose::kDrawing) visual.Decorate(state);
  });
  return state;
}

// The state that the node's ancestors hand down to it.
PaintState Inherited(const Node& node, const Rect& canvas, Purpose purpose) {
  const Node* parent = node.Parent();
  // Recurses to the top first, so states are applied from the outermost ancestor down. The node's
  // own Enter is left to the caller.
  return parent ? Enter(*parent, Inherited(*parent, canvas, purpose), purpose)
                : PaintState{.clip = canvas};
}

template <typename Visit>
void Walk(const Node& node, const PaintState& parent, Purpose purpose, const Visit& visit) {
  if (!node.IsVisible() || node.IsExpired()) return;
  const PaintState state = Enter(node, parent, purpose);
  // Leaves out the children too, not just this node.
  if (state.clip.IsEmpty() || (purpose == Purpose::kDrawing && state.tint.a <= 0)) return;
  ForEachVisual(node, [&](const Visual& visual) { visit(visual, state); });
  for (const Node& child : node.Children()) Walk(child, state, purpose, visit);
}

}  // namespace

std::vector<DrawCommand> Painter::Paint(const Node& node, const Rect& canvas) {
  Painter painter;
  Walk(node, Inherited(node, canvas, Purpose::kDrawing), Purpose::kDrawing,
       [&](const Visual& visual, const PaintState& state) {
         // Points at a local of Walk, so it holds only during this Paint call.
         painter.state_ = &state;
         visual.Paint(painter);
       });

  // The sort must be stable: runs at depths 0, 1, 0 become 0, 0, 1, with the two at 0 still in
  // tree order.
  std::ranges::stable_sort(painter.runs_, {}, &Run::depth);
  std::vector<DrawCommand> sorted;
  sorted.reserve(painter.commands_.size());
  for (const Run& run : painter.runs_) {
    for (size_t i = run.begin; i < run.end; ++i) sorted.push_back(std::move(painter.commands_[i]));
  }
  return sorted;
}

bool Painter::CanShow(const Rect& rect) const {
  return !Bounds(state_->transform, rect).Intersect(state_->clip).IsEmpty();
}

void Painter::Add(DrawCommand::Paint paint, const Rect& rect, Color tint, const Matrix* inner) {
  tint = tint * state_->tint;
  // The inner matrix applies first, then the node's own transform.
  const Matrix transform = inner ? state_->transform * *inner : state_->transform;
  if (tint.a <= 0 || rect.IsEmpty() || Bounds(transform, rect).Intersect(state_->clip).IsEmpty()) {
    return;
  }
  AddAsItIs({std::move(paint), rect, transform, state_->clip, tint});
}

void Painter::AddAsItIs(const DrawCommand& command) {
  // A new run starts only when the depth changes. Two commands at one depth and a third at another
  // give the runs [0, 2) and [2, 3).
  if (runs_.empty() || runs_.back().depth != state_->depth) {
    runs_.push_back({state_->depth, commands_.size()});
  }
  commands_.push_back(command);
  runs_.back().end = commands_.size();
}

// Unlike Walk, this does not ask whether the node is visible.
PaintState ArrangedState(const Node& node, const Rect& canvas) {
  return Enter(node, Inherited(node, canvas, Purpose::kPressing), Purpose::kPressing);
}

HitMap::HitMap(const Node& root, const Rect& canvas) {
  Walk(root, Inherited(root, canvas, Purpose::kPressing), Purpose::kPressing,
       [this](const Visual& visual, const PaintState& state) {
         // The state is copied, but the visual is only pointed to, so the map must not be used
         // after its visuals are freed.
         if (visual.TakesPresses()) areas_.push_back({&visual, state});
       });
  std::ranges::stable_sort(areas_, {}, [](const Area& area) { return area.state.depth; });
}

Node* HitMap::NodeAt(Vec2 point) const {
  for (const auto& [visual, state] : areas_ | std::views::reverse) {
    // The clip is tested in canvas units; the visual gets the point in its node's units.
    if (state.clip.Contains(point) &&
        visual->IsHit(ApplyInverse(state.transform, point), state.rect)) {
      return &visual->Owner();
    }
  }
  return nullptr;
}

}  // namespace engine

// Moves a content node inside its parent, the viewport: by finger, with inertia, and by wheel.
// Code may move the content too; the view only keeps it within its limits.
#pragma once

#include <optional>

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace engine {

class ScrollView : public Component, public DragHandler, public Revealer {
 public:
  Node& Content() const { return *content_; }

  // Glides to an anchored position of the content, or as near as its limits allow. A finger or the
  // wheel takes over at any time.
  void ScrollTo(Vec2 position, float seconds);
  // Goes there at once.
  void JumpTo(Vec2 position);

  // Puts a node of the content in the middle of the viewport, as far as the limits allow.
  void Reveal(const Node& node) override;
  // The anchored position of the content that does so.
  Vec2 PositionCentering(const Node& node) const;

 private:
  void Load(NodeProperties& properties) override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnGrab(const Touch&) override { Halt(); }
  void OnDragBegin(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnDragEnd(const Touch& touch) override;
  void OnWheel(float notches) override;

  void Halt();
  void Coast();
  // The nearest position at which the content covers the viewport.
  Vec2 Clamp(Vec2 position) const;
  Vec2 InViewport(Vec2 world) const;

  Handle<Node> content_;
  // 1 on the axis that scrolls.
  Vec2 axis_{0, 1};
  // Whether the content can be pulled past its ends, and springs back.
  bool elastic_ = true;
  Vec2 velocity_{0};
  // The dragging finger, and the content's position less the finger's.
  std::optional<int> finger_;
  Vec2 grip_{0};
  RoutineHandle glide_;
  Vec2 glide_target_{0};
};

}  // namespace engine

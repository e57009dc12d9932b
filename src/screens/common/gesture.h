// Pans a large picture under one finger, and zooms it by pinch or wheel. The picture is the
// component's node, and always covers its parent's rectangle.
//
//   <image name="Map" size="3200 2600" component="Gesture" min-scale="0.75" max-scale="1.25"
//          top-bar="../Top" bottom-bar="../Bottom"/>
#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "framework/views/switchable_gesture.h"

namespace deepworks {

class Gesture : public SwitchableGesture, public DragHandler, public Revealer {
 public:
  // Puts a node of the picture in the middle of the window, as far as the bounds allow.
  void Reveal(const Node& node) override;
  // The same, and then moves the picture by as little as it takes to show all of the shown nodes
  // in `whole`, as far as they fit in the window. A shown node of `apart` that stands across the
  // window's top or bottom edge is then moved the shorter way wholly in or out, where that keeps
  // `whole` in the window.
  void Reveal(const Node& node, std::span<const Node* const> whole,
              std::span<const Node* const> apart = {});

 private:
  void Load(NodeProperties& properties) override;
  void OnEnable() override;
  void OnDisable() override { fingers_.clear(); }
  void OnLateFrame() override;
  void OnGrab(const Touch& touch) override;
  void OnDragBegin(const Touch&) override { isTrue_ = true; }
  void OnWheel(float notches) override;

  void FollowFingers();
  // Keeps the point of the picture that is at `focus` there.
  void Zoom(float scale, Vec2 focus);
  void KeepInBounds();
  // What the picture must cover, in its parent's units: the parent less the bars.
  Rect Window() const;
  // The least scale, raised where the picture would otherwise be smaller than the window.
  float LeastScale() const;
  Vec2 InParent(Vec2 world) const;
  Rect InParent(const Node& node) const;
  // What the shown nodes cover together, in the parent's units.
  std::optional<Rect> InParent(std::span<const Node* const> nodes) const;
  // Moves the picture by `way` across, if the bounds let it go the whole way and `shown` stays in
  // the window.
  bool TryMove(float way, const std::optional<Rect>& shown);

  // Opaque bars along the top and the bottom of the parent, behind which the picture may end. The
  // bottom one counts while it is shown.
  Handle<Node> GroupTop_;
  Handle<Node> GroupBottom_;
  float minScale_ = 1;
  float maxScale_ = 1;
  // Where each finger that came down on the picture was when the picture last followed it.
  std::map<int, Vec2> fingers_;
  // Whether those fingers drag. Until then they may be a tap, which moves nothing.
  bool isTrue_ = false;
};

}  // namespace deepworks

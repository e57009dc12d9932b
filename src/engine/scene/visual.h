// Components that take part in drawing, and the walk that turns a tree of them into a picture or
// into the areas that can be pressed. Neither changes any state.
#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/device/graphics.h"
#include "engine/scene/component.h"

namespace engine {

// What is drawn over what: the higher tier, then the higher order, then the later in the tree.
struct Depth {
  int tier = 0;
  int order = 0;

  auto operator<=>(const Depth&) const = default;
};

// What a node passes on to its own visuals and to its children.
struct PaintState {
  // The node's rectangle, and the way from its units to the canvas.
  Rect rect;
  Matrix transform = kIdentity;
  // On the canvas.
  Rect clip;
  Depth depth;
  Color tint;
  // Whether a layer above has already moved everything by its camera.
  bool seen_by_camera = false;
};

class Painter {
 public:
  // The picture of a node and all below it, from back to front, in canvas units.
  static std::vector<DrawCommand> Paint(const Node& node, const Rect& canvas);

  const PaintState& State() const { return *state_; }

  // Whether anything inside this rectangle of the node could be seen.
  bool CanShow(const Rect& rect) const;

  // Draws in the node's units, or in units that `inner` takes to the node's.
  void Add(DrawCommand::Paint paint, const Rect& rect, Color tint, const Matrix* inner = nullptr);
  // Draws a command that is already in canvas units.
  void AddAsItIs(const DrawCommand& command);

 private:
  struct Run {
    Depth depth;
    size_t begin = 0;
    size_t end = 0;
  };

  const PaintState* state_ = nullptr;
  std::vector<DrawCommand> commands_;
  // Stretches of `commands_` at one depth each; sorting these is cheaper than sorting commands.
  std::vector<Run> runs_;
};

class Visual : public Component {
 public:
  const Visual* AsVisual() const final { return this; }

  // Changes the state of the node, for drawing and for pressing alike.
  virtual void Arrange(PaintState&) const {}
  // Changes it for drawing alone.
  virtual void Decorate(PaintState&) const {}
  virtual void Paint(Painter&) const {}

  // Whether presses can end here, and whether one at a point in the node's units does.
  virtual bool TakesPresses() const { return false; }
  virtual bool IsHit(Vec2 /*point*/, const Rect& /*rect*/) const { return false; }
};

// Where a node lies and what cuts it off, as presses find it.
PaintState ArrangedState(const Node& node, const Rect& canvas);

// Everything that can be pressed at one moment.
class HitMap {
 public:
  HitMap(const Node& root, const Rect& canvas);

  // The topmost node that takes a press at a point of the canvas, or null.
  Node* NodeAt(Vec2 point) const;

 private:
  struct Area {
    const Visual* visual = nullptr;
    PaintState state;
  };

  std::vector<Area> areas_;
};

}  // namespace engine

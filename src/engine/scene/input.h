// Fingers and the wheel: what they do in each frame, and which components hear of it.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace engine {

class Node;
class Viewport;

enum class TouchAction { kDown, kMove, kUp, kCancel };
enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCancelled };

// One finger in this frame.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::kBegan;
  // From the window's top left corner.
  Vec2 pixel{0};
  // On the canvas: where it is, and how far it has moved in this frame.
  Vec2 position{0};
  Vec2 delta{0};
};

// A press goes to the pointer handlers of the node that was hit, or of its nearest ancestor with
// any.
class PointerHandler {
 public:
  virtual void OnPointerDown(const Touch&) {}
  // Follows every OnPointerDown: on release, on a cancel, or when a drag takes the press over.
  virtual void OnPointerUp(const Touch&) {}
  // Follows OnPointerUp when the finger was released on the node that it pressed.
  virtual void OnPointerClick(const Touch&) {}

 protected:
  ~PointerHandler() = default;
};

// Drags and the wheel find their handler in the same way, apart from presses, so a drag that starts
// on a button moves the list around it.
class DragHandler {
 public:
  // A finger has come down, and may start a drag.
  virtual void OnGrab(const Touch&) {}
  virtual void OnDragBegin(const Touch&) {}
  // Comes in every frame of the drag, also while the finger rests.
  virtual void OnDrag(const Touch&) {}
  virtual void OnDragEnd(const Touch&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

// A view that can scroll or pan to a node inside it.
class Revealer {
 public:
  virtual void Reveal(const Node& node) = 0;

 protected:
  ~Revealer() = default;
};

class Input {
 public:
  // How far a finger travels, in canvas units, before its press becomes a drag.
  static constexpr float kDragThreshold = 24;

  // The node whose pointer handlers get a press on `hit`, or null.
  static Node* PressTarget(Node* hit);

  // The fingers that are down, or were lifted in this frame, in the order they came down.
  std::span<const Touch> Touches() const { return touches_; }
  // Where a finger or the wheel was last, in pixels.
  Vec2 PointerPixel() const { return pointer_pixel_; }
  // The notches turned in this frame, upwards positive, that no drag handler took.
  float Wheel() const { return wheel_; }

 private:
  friend class Engine;

  struct Event {
    int finger = 0;
    TouchAction action = TouchAction::kDown;
    Vec2 pixel{0};
  };

  // What the touch of the same index is doing.
  struct Contact {
    Vec2 origin{0};
    Handle<Node> pressed;
    Handle<Node> dragged;
    bool dragging = false;
  };

  void Queue(const Event& event) { queue_.push_back(event); }
  void QueueWheel(float notches, Vec2 pixel);
  void CancelAll();
  void RunFrame(const Node& root, const Viewport& viewport);

  void AgeTouches();
  bool Take(const Event& event, const Viewport& viewport);
  void Dispatch(const Touch& touch, Contact& contact, const Node& root, const Rect& canvas);
  static void Follow(const Touch& touch, Contact& contact);

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<Contact> contacts_;
  Vec2 pointer_pixel_{0};
  float queued_wheel_ = 0;
  float wheel_ = 0;
};

}  // namespace engine

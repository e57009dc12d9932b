/*
 * Turns queued finger and wheel events into one step per frame and sends the results to handlers
 * on nodes. RunFrame deals with the wheel first, then ages the touches of the last frame, takes as
 * many events as this frame can hold, and dispatches each touch. The touches and their contacts
 * are parallel lists, so both must grow and shrink together.
 */
#include "engine/scene/input.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/scene/viewport.h"
#include "engine/scene/visual.h"

namespace engine {
namespace {

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCancelled;
}

template <typename Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

// The end of a press or drag reaches even a handler that has been hidden since its beginning.
enum class Reach { kLive, kAll };

template <typename Handler, typename Argument>
void Send(const Node* node, void (Handler::*call)(Argument),
          std::type_identity_t<Argument> argument, Reach reach = Reach::kLive) {
  if (!node) return;
  // Walks a copy of the list, since a handler may add components to the node. Expiry is tested
  // again for each, because an earlier handler may have destroyed a later one.
  for (Component* component : node->GetAll<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component);
    const bool reached = reach == Reach::kAll ? !component->IsExpired() : component->IsLive();
    if (handler && reached) Guarded([&] { (handler->*call)(argument); });
  }
}

}  // namespace

Node* Input::PressTarget(Node* hit) { return NearestWith<PointerHandler>(hit); }

void Input::QueueWheel(float notches, Vec2 pixel) {
  queued_wheel_ += notches;
  pointer_pixel_ = pixel;
}

void Input::CancelAll() {
  queue_.clear();
  queued_wheel_ = 0;
  // The cancels pass through the queue like other events, so handlers hear of them in a later
  // RunFrame and not from here.
  for (const Touch& touch : touches_) Queue({touch.finger, TouchAction::kCancel, touch.pixel});
}

void Input::RunFrame(const Node& root, const Viewport& viewport) {
  wheel_ = std::exchange(queued_wheel_, 0.0f);
  if (wheel_ != 0) {
    Node* hit = HitMap(root, viewport.CanvasRect()).NodeAt(viewport.ToCanvas(pointer_pixel_));
    if (const Node* taker = NearestWith<DragHandler>(hit)) {
      // Empties the wheel before the handler runs, so that Wheel() reports only notches nobody
      // took.
      Send(taker, &DragHandler::OnWheel, std::exchange(wheel_, 0.0f));
    }
  }

  AgeTouches();
  while (!queue_.empty() && Take(queue_.front(), viewport)) queue_.pop_front();
  for (size_t i = 0; i < touches_.size(); ++i) {
    Dispatch(touches_[i], contacts_[i], root, viewport.CanvasRect());
  }
}

void Input::AgeTouches() {
  // Runs backwards, so an erase does not shift the indices still to be visited.
  for (auto i = std::ssize(touches_); i-- > 0;) {
    if (IsOver(touches_[i])) {
      touches_.erase(touches_.begin() + i);
      contacts_.erase(contacts_.begin() + i);
    } else {
      touches_[i].phase = TouchPhase::kStationary;
      touches_[i].delta = Vec2(0);
    }
  }
}

// A touch begins in one frame and ends in a later one, however quick the tap. False when the event
// must wait for that.
bool Input::Take(const Event& event, const Viewport& viewport) {
  const Vec2 position = viewport.ToCanvas(event.pixel);
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    // Moves and releases of a finger that is not down are used up without effect.
    if (event.action != TouchAction::kDown) return true;
    touches_.push_back({event.finger, TouchPhase::kBegan, event.pixel, position});
    contacts_.push_back({.origin = position});
  } else if (touch->phase == TouchPhase::kBegan || IsOver(*touch)) {
    // For a tap whose down and up arrive together, the first frame takes the down and leaves the
    // up at the front of the queue. The next frame ages the touch to stationary and then takes the
    // up. Events of other fingers behind it wait too, which keeps their order.
    return false;
  } else if (event.action == TouchAction::kDown) {
    // Its release never arrived.
    touch->phase = TouchPhase::kCancelled;
    // The new down stays queued; the next frame removes the cancelled touch, and the down then
    // starts a fresh one.
    return false;
  } else {
    // Adds up, as several moves may be taken in one frame.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->pixel = event.pixel;
    if (event.action == TouchAction::kUp) {
      touch->phase = TouchPhase::kEnded;
    } else if (event.action == TouchAction::kCancel) {
      touch->phase = TouchPhase::kCancelled;
    } else if (touch->delta != Vec2(0)) {
      touch->phase = TouchPhase::kMoved;
    }
  }
  pointer_pixel_ = event.pixel;
  return true;
}

void Input::Dispatch(const Touch& touch, Contact& contact, const Node& root, const Rect& canvas) {
  const auto hit = [&] { return HitMap(root, canvas).NodeAt(touch.position); };
  if (touch.phase == TouchPhase::kBegan) {
    Node* node = hit();
    contact.pressed = PressTarget(node);
    contact.dragged = NearestWith<DragHandler>(node);
    Send(contact.dragged.Get(), &DragHandler::OnGrab, touch);
    Send(contact.pressed.Get(), &PointerHandler::OnPointerDown, touch);
    return;
  }

  Follow(touch, contact);
  if (!IsOver(touch)) return;
  if (contact.dragging) Send(contact.dragged.Get(), &DragHandler::OnDragEnd, touch, Reach::kAll);
  // Decided before OnPointerUp is sent, since that handler may move or hide what lies under the
  // finger.
  const bool clicked =
      touch.phase == TouchPhase::kEnded && contact.pressed && contact.pressed == PressTarget(hit());
  Send(contact.pressed.Get(), &PointerHandler::OnPointerUp, touch, Reach::kAll);
  if (clicked) Send(contact.pressed.Get(), &PointerHandler::OnPointerClick, touch);
}

void Input::Follow(const Touch& touch, Contact& contact) {
  if (!contact.dragged) return;
  // Measured from where the finger came down, so slow travel counts too: an offset of (15, 20) is
  // 25 units and starts a drag, while (10, 20) is about 22.4 and does not.
  if (!contact.dragging && glm::distance(touch.position, contact.origin) >= kDragThreshold) {
    contact.dragging = true;
    // Clearing the press here means that the later release sends neither a second OnPointerUp nor
    // a click.
    Send(std::exchange(contact.pressed, {}).Get(), &PointerHandler::OnPointerUp, touch,
         Reach::kAll);
    Send(contact.dragged.Get(), &DragHandler::OnDragBegin, touch);
  }
  if (contact.dragging) Send(contact.dragged.Get(), &DragHandler::OnDrag, touch);
}

}  // namespace engine

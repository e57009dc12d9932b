/*
 * Collects the fingers that came down on the picture and applies their movement once a frame, in
 * OnLateFrame. One dragging finger pans, two pinch, and the wheel zooms around the pointer.
 * Positions are compared in the parent's units, which don't change while the picture moves. Every
 * path ends in KeepInBounds, at the latest in the same late frame, which restores the least scale
 * first and then the position.
 */
#include "screens/common/gesture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/node_properties.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace deepworks {
namespace {

// The spread of two fingers, in canvas units, that adds one to the scale.
constexpr float kSpreadPerScale = 500;
// A factor, whose powers miss the round scales at which every picture would be rasterised anew.
constexpr float kZoomPerNotch = 1.09f;

// A finger that rests while the other one pinches must not click what lies under it. A button
// forgets its press when it is disabled.
void LetGoOfButtons(const Node& picture) {
  for (Button* button : picture.Collect<Button>(Node::Among::kActive)) {
    if (!button->IsPressed()) continue;
    button->SetEnabled(false);
    button->SetEnabled(true);
  }
}

}  // namespace

void Gesture::Reveal(const Node& node) {
  // Settles the scale first, so that the node is measured at the size it will keep.
  KeepInBounds();
  const Vec2 way = Window().Center() - InParent(node.WorldRect().Center());
  Owner().SetLocalPosition(Owner().LocalPosition() + way);
  KeepInBounds();
}

void Gesture::Reveal(const Node& node, std::span<const Node* const> whole,
                     std::span<const Node* const> apart) {
  Reveal(node);
  std::optional<Rect> shown = InParent(whole);
  if (!shown) return;
  const Rect window = Window();
  // Along each axis, the way that brings its far edge in without pushing its near one out.
  const Vec2 in =
      glm::max(window.min - shown->min, Vec2(0)) + glm::min(window.max - shown->max, Vec2(0));
  const glm::bvec2 fits = glm::lessThanEqual(shown->Size(), window.Size());
  // An axis on which the group is larger than the window stays where centring put it.
  Owner().SetLocalPosition(Owner().LocalPosition() + Vec2(fits.x ? in.x : 0, fits.y ? in.y : 0));
  KeepInBounds();

  for (const Node* part : apart) {
    if (!part->IsVisible()) continue;
    // Measured again for each part, because the move for an earlier one has shifted everything.
    shown = InParent(whole);
    const Rect rect = InParent(*part);
    for (const float edge : {window.min.y, window.max.y}) {
      if (rect.min.y >= edge || edge >= rect.max.y) continue;
      // The first way puts the part wholly above the edge, the second wholly below. A part from 90
      // to 120 across an edge at 100 gives 10 and -20, so 10 is tried first and -20 only if that
      // fails.
      std::array ways = {edge - rect.min.y, edge - rect.max.y};
      if (std::abs(ways[1]) < std::abs(ways[0])) std::swap(ways[0], ways[1]);
      for (const float way : ways) {
        if (TryMove(way, shown)) break;
      }
      break;
    }
  }
}

std::optional<Rect> Gesture::InParent(std::span<const Node* const> nodes) const {
  std::optional<Rect> shown;
  for (const Node* part : nodes) {
    if (!part->IsVisible()) continue;
    const Rect rect = InParent(*part);
    shown = shown ? Rect{glm::min(shown->min, rect.min), glm::max(shown->max, rect.max)} : rect;
  }
  return shown;
}

bool Gesture::TryMove(float way, const std::optional<Rect>& shown) {
  const Rect window = Window();
  if (shown && (shown->min.y + way < window.min.y || shown->max.y + way > window.max.y)) {
    return false;
  }
  const Vec2 before = Owner().LocalPosition();
  const Vec2 wanted = before + Vec2(0, way);
  Owner().SetLocalPosition(wanted);
  KeepInBounds();
  // KeepInBounds cuts a move short at the picture's edge. Half a unit of slack absorbs rounding; a
  // larger difference means the way was not free, and the old position returns.
  if (glm::distance(Owner().LocalPosition(), wanted) < 0.5F) return true;
  Owner().SetLocalPosition(before);
  return false;
}

void Gesture::Load(NodeProperties& properties) {
  properties.Read("top-bar", GroupTop_);
  properties.Read("bottom-bar", GroupBottom_);
  properties.Read("min-scale", minScale_);
  properties.Read("max-scale", maxScale_);
  // A drag may start anywhere on the picture.
  if (auto* visual = Owner().Get<Graphic>()) visual->SetTakesPresses(true);
}

void Gesture::OnEnable() { isFinger = true; }

// The window may change its shape in any frame.
void Gesture::OnLateFrame() {
  // While gestures are switched off the fingers are forgotten, but the bounds below still hold.
  if (!isFinger) fingers_.clear();
  if (!fingers_.empty()) FollowFingers();
  KeepInBounds();
}

void Gesture::OnGrab(const Touch& touch) {
  // Only the first finger starts as a possible tap. One that joins a running drag must not stop
  // it.
  if (fingers_.empty()) isTrue_ = false;
  fingers_[touch.finger] = InParent(touch.position);
}

void Gesture::OnWheel(float notches) {
  if (!isFinger) return;
  const Engine& engine = Engine::Current();
  const Vec2 pointer = engine.View().ToCanvas(engine.GetInput().PointerPixel());
  // Powers make notches reversible: two up give 1.09 * 1.09 = 1.1881 times the scale, and two down
  // undo it.
  Zoom(Owner().Scale().x * std::pow(kZoomPerNotch, notches), InParent(pointer));
}

void Gesture::FollowFingers() {
  if (fingers_.size() > 1) {
    // Two fingers are never a tap, so the pinch starts without waiting for OnDragBegin.
    isTrue_ = true;
    LetGoOfButtons(Owner());
  }
  std::vector<Vec2> from;
  std::vector<Vec2> to;
  for (const Touch& touch : Engine::Current().GetInput().Touches()) {
    const auto finger = fingers_.find(touch.finger);
    if (finger == fingers_.end()) continue;
    // Until the drag begins the stored position stays where the finger came down, so the first
    // step of the drag makes up the whole distance since then.
    if (isTrue_) {
      to.push_back(InParent(touch.position));
      from.push_back(std::exchange(finger->second, to.back()));
    }
    if (touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCancelled) {
      // Erased only after its last movement was taken above, so the end of a swipe is not lost.
      fingers_.erase(finger);
    }
  }

  if (to.size() == 1) {
    Owner().SetLocalPosition(Owner().LocalPosition() + to[0] - from[0]);
  } else if (to.size() > 1) {
    // Fingers that part by 100 units add 100 / 500 = 0.2 to the scale.
    const float spread = glm::distance(to[0], to[1]) - glm::distance(from[0], from[1]);
    Zoom(Owner().Scale().x + spread / kSpreadPerScale, (to[0] + to[1]) * 0.5f);
  }
}

void Gesture::Zoom(float scale, Vec2 focus) {
  // The least scale is applied last and so wins over the greatest: with a max-scale of 1.25 and a
  // window that needs 1.4 to be covered, the result is 1.4.
  scale = std::max(std::min(scale, maxScale_), LeastScale());
  const float before = Owner().Scale().x;
  if (scale == before) return;
  // Stretches the distance to the focus by the same ratio as the picture. From scale 1 to 1.5 with
  // the focus at 300, a position of 100 becomes 300 - 200 * 1.5 = 0.
  Owner().SetLocalPosition(focus + (Owner().LocalPosition() - focus) * (scale / before));
  Owner().SetScale(Vec2(scale));
}

void Gesture::KeepInBounds() {
  const Rect window = Window();
  // Zooming to the present scale changes nothing unless it has left the limits, as when the window
  // has grown.
  Zoom(Owner().Scale().x, window.Center());
  const Rect picture = Owner().LocalRect();
  // In a window from 0 to 1000, a picture from -800 to 800 at scale 1 may stand between 200 and
  // 800. The least scale keeps the lower limit from passing the upper one.
  const Vec2 most = window.min - picture.min * Owner().Scale();
  const Vec2 least = window.max - picture.max * Owner().Scale();
  Owner().SetLocalPosition(glm::min(glm::max(Owner().LocalPosition(), least), most));
}

Rect Gesture::Window() const {
  const bool bottom = GroupBottom_ && GroupBottom_->IsVisible();
  return Owner().Parent()->LocalRect().Shrink(
      {.top = GroupTop_ ? GroupTop_->Size().y : 0, .bottom = bottom ? GroupBottom_->Size().y : 0});
}

float Gesture::LeastScale() const {
  // Each axis gives the scale at which the picture just spans the window, and the larger one
  // covers both.
  const Vec2 covering = Window().Size() / Owner().Size();
  return std::max({minScale_, covering.x, covering.y});
}

Vec2 Gesture::InParent(Vec2 world) const {
  return ApplyInverse(Owner().Parent()->ToWorld(), world);
}

Rect Gesture::InParent(const Node& node) const {
  const Rect world = node.WorldRect();
  const Vec2 a = InParent(world.min);
  const Vec2 b = InParent(world.max);
  // The corners are sorted again, since the conversion may swap them if an axis is mirrored.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace deepworks

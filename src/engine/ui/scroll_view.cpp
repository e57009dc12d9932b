#include "engine/ui/scroll_view.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/scene/node_properties.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// The share of its speed that the content keeps from frame to frame, within and past its limits.
constexpr float kFriction = 0.955f;
constexpr float kFrictionPastLimit = 0.55f;
// The share of the way back to its limit that the content covers in a frame.
constexpr float kSpring = 0.22f;
// No pull takes the content further past its limit than this.
constexpr float kMostStretch = 260;
// Below these, in units a second and in units, the content comes to rest.
constexpr float kLeastSpeed = 12;
constexpr float kLeastStretch = 0.5f;
// How much of the speed at release comes from the last frame of the drag.
constexpr float kSpeedSmoothing = 0.35f;
constexpr float kWheelStep = 220;
constexpr float kWheelSeconds = 0.2f;

}  // namespace

void ScrollView::ScrollTo(Vec2 position, float seconds) {
  Halt();
  if (finger_) return;
  glide_target_ = position;
  glide_ = StartRoutine(
      Animate(seconds, Ease::kOut, [this, from = content_->AnchoredPosition()](float share) {
        content_->SetAnchoredPosition(glm::mix(from, Clamp(glide_target_), share));
      }));
}

void ScrollView::JumpTo(Vec2 position) {
  Halt();
  content_->SetAnchoredPosition(Clamp(position));
}

void ScrollView::Reveal(const Node& node) { JumpTo(PositionCentering(node)); }

Vec2 ScrollView::PositionCentering(const Node& node) const {
  const Vec2 way = content_->Parent()->LocalRect().Center() - InViewport(node.WorldRect().Center());
  return Clamp(content_->AnchoredPosition() + way * axis_);
}

void ScrollView::Load(NodeProperties& properties) {
  static constexpr Choice<Vec2> kAxes[] = {{"vertical", {0, 1}}, {"horizontal", {1, 0}}};
  if (!properties.Read("content", content_)) content_ = Owner().Find("Viewport/Content");
  if (!content_) properties.Fail(R"(needs "content" or a child "Viewport/Content")");
  properties.Read("direction", axis_, kAxes);
  properties.Read("elastic", elastic_);
  // A drag may start anywhere in the view.
  if (auto* visual = Owner().Get<Graphic>()) visual->SetTakesPresses(true);
}

void ScrollView::OnLateFrame() {
  if (!finger_ && !glide_.IsRunning()) Coast();
}

void ScrollView::OnDisable() {
  Halt();
  finger_.reset();
}

void ScrollView::OnDragBegin(const Touch& touch) {
  if (finger_) return;
  Halt();
  finger_ = touch.finger;
  grip_ = content_->AnchoredPosition() - InViewport(touch.position - touch.delta) * axis_;
}

void ScrollView::OnDrag(const Touch& touch) {
  if (finger_ != touch.finger) return;
  const Vec2 pulled = grip_ + InViewport(touch.position) * axis_;
  Vec2 position = Clamp(pulled);
  if (elastic_) {
    const Vec2 excess = (pulled - position) * 0.5f;
    position += excess * kMostStretch / (glm::length(excess) + kMostStretch);
  } else {
    grip_ += position - pulled;
  }
  const Vec2 speed = (position - content_->AnchoredPosition()) / kFrameTime;
  velocity_ = glm::mix(velocity_, speed, kSpeedSmoothing);
  content_->SetAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const Touch& touch) {
  if (finger_ == touch.finger) finger_.reset();
}

void ScrollView::OnWheel(float notches) {
  const Vec2 from = glide_.IsRunning() ? glide_target_ : content_->AnchoredPosition();
  ScrollTo(Clamp(from) + Vec2(1, -1) * axis_ * notches * kWheelStep, kWheelSeconds);
}

void ScrollView::Halt() {
  velocity_ = Vec2(0);
  glide_.Stop();
}

void ScrollView::Coast() {
  Vec2 position = content_->AnchoredPosition() + velocity_ * kFrameTime;
  const Vec2 limit = Clamp(position);
  const float stretch = glm::distance(position, limit);
  velocity_ *= stretch == 0 ? kFriction : elastic_ ? kFrictionPastLimit : 0;
  if (glm::length(velocity_) < kLeastSpeed) velocity_ = Vec2(0);
  position = elastic_ && stretch > kLeastStretch ? glm::mix(position, limit, kSpring) : limit;
  content_->SetAnchoredPosition(position);
}

Vec2 ScrollView::Clamp(Vec2 position) const {
  const Placement& placement = content_->GetPlacement();
  const Rect view = content_->Parent()->LocalRect();
  const Vec2 anchor = view.At(placement.anchors.At(placement.pivot));
  // Content that is smaller than the view counts as that large, and so rests by its pivot.
  const Vec2 size = glm::max(placement.LocalRect(view).Size(), view.Size());
  const Vec2 most = view.min + placement.pivot * size - anchor;
  const Vec2 least = most - (size - view.Size());
  return glm::mix(placement.position, glm::clamp(position, least, most), axis_);
}

Vec2 ScrollView::InViewport(Vec2 world) const {
  return ApplyInverse(content_->Parent()->ToWorld(), world);
}

}  // namespace engine

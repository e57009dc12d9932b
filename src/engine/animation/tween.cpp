/*
 * Keeps a progress number between runs and turns it into a property value through the ease and a
 * linear mix. Load fills the range and starting progress, Advance moves the progress by one frame,
 * and Show writes the result to the owner node. Animate does similar work as a coroutine, without
 * a component.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node_properties.h"

namespace engine {
namespace {

AnimatedValue ReadValue(Properties& properties, std::string_view name, NodeProperty property) {
  if (property != NodeProperty::kColor) return {properties.Required<Vec2>(name), 0, 0};
  const auto color = properties.Required<Color>(name);
  return {color.r, color.g, color.b, color.a};
}

}  // namespace

void Tween::SetRange(const AnimatedValue& from, const AnimatedValue& to) {
  from_ = from;
  to_ = to;
}

void Tween::ResetToBeginning() {
  progress_ = 0;
  waited_frames_ = 0;
  Show();
}

void Tween::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
  Advance();
}

void Tween::Load(NodeProperties& properties) {
  static constexpr Choice<Repeat> kRepeats[] = {
      {"once", Repeat::kOnce}, {"loop", Repeat::kLoop}, {"ping-pong", Repeat::kPingPong}};

  property_ = ReadNodeProperty(properties);
  SetRange(ReadValue(properties, "from", property_), ReadValue(properties, "to", property_));
  if (bool relative = false; properties.Read("relative", relative) && relative) {
    if (property_ != NodeProperty::kPosition) properties.Fail("can be relative only in position");
    const AnimatedValue home(Owner().AnchoredPosition(), 0, 0);
    // The node's position is read once, here, so moving the node later does not shift the range.
    SetRange(home + from_, home + to_);
  }
  properties.Read("delay", delay);
  properties.Read("duration", duration);
  properties.Read("repeat", repeat, kRepeats);
  properties.Read("phase", progress_);
  properties.Read("hide-at-end", hides_at_end_);
  ReadEase(properties, ease);
  if (IsEnabled()) Show();
}

void Tween::Advance() {
  if (delay > 0 && waited_frames_ < Seconds(delay).count) {
    ++waited_frames_;
    return;
  }

  // Rounding must not leave a tween one frame short of its end.
  constexpr float kTolerance = 1e-4f;
  // A duration of one frame or less, zero included, finishes in a single step and is never divided
  // by.
  const float step = duration > kFrameTime ? kFrameTime / duration : 1;
  progress_ += forward_ ? step : -step;
  // How far the progress lies past the end it is heading for; negative while that end is still
  // ahead.
  const float beyond = forward_ ? progress_ - 1 : -progress_;
  if (beyond < -kTolerance) return Show();

  if (repeat == Repeat::kOnce) {
    progress_ = forward_ ? 1 : 0;
    // The progress stays at the end it reached, so another run in the same direction ends on its
    // first step unless ResetToBeginning comes first.
    waited_frames_ = 0;
    Show();
    SetEnabled(false);
    if (hides_at_end_) Owner().SetActive(false);
    // Emitting last lets a listener call Play without the lines above disabling the tween again.
    return finished_.Emit();
  }
  if (repeat == Repeat::kPingPong) forward_ = !forward_;
  // The overshoot carries into the next round. Going forward to 1.05, a loop resumes at 0.05,
  // while a ping-pong, whose direction has just been flipped, resumes at 0.95.
  progress_ = forward_ ? beyond : 1 - beyond;
  Show();
}

void Tween::Show() const {
  SetNodeProperty(Owner(), property_, glm::mix(from_, to_, Eased(ease, progress_)));
}

Routine Animate(float seconds, Ease ease, std::function<void(float)> show) {
  const std::int64_t frames = Seconds(seconds).count;
  // Counting from 1 makes the last quotient exactly 1: four frames give 0.25, 0.5, 0.75 and 1.
  // With a count of zero, `show` is never called.
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    co_await NextFrame();
    show(Eased(ease, static_cast<float>(frame) / static_cast<float>(frames)));
  }
}

}  // namespace engine

// Takes one side of its node from a start value to an end value. It runs while it is enabled, and
// disables itself when it has played once.
#pragma once

#include <functional>

#include "engine/animation/node_property.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Tween : public Component {
 public:
  enum class Repeat { kOnce, kLoop, kPingPong };

  void SetRange(const AnimatedValue& from, const AnimatedValue& to);
  void SetRange(Vec2 from, Vec2 to) { SetRange({from, 0, 0}, {to, 0, 0}); }

  // 0 at the start value, 1 at the end value.
  float Progress() const { return progress_; }

  // Shows the start value at once. The next run waits for the delay again.
  void ResetToBeginning();
  // Sets the direction, enables the tween and advances it by one frame.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }

  // Emitted when a tween that plays once reaches either end.
  Signal<>& Finished() { return finished_; }

  // Seconds.
  float delay = 0;
  float duration = 1;
  Ease ease = Ease::kLinear;
  Repeat repeat = Repeat::kOnce;

 protected:
  void Load(NodeProperties& properties) override;

 private:
  void OnFrame() override { Advance(); }

  void Advance();
  void Show() const;

  NodeProperty property_ = NodeProperty::kPosition;
  AnimatedValue from_{0};
  AnimatedValue to_{0};
  float progress_ = 0;
  bool forward_ = true;
  // The frames of this run's delay that have passed.
  int waited_frames_ = 0;
  bool hides_at_end_ = false;
  Signal<> finished_;
};

// A tween made in code: calls `show` with the eased progress in each frame, the last time with 1.
Routine Animate(float seconds, Ease ease, std::function<void(float)> show);

}  // namespace engine

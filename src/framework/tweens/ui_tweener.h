// The game's tween, which a screen can address by trigger type and group instead of holding it, and
// the two components that replay it.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "framework/prelude.h"

namespace deepworks {

// Only `_onClick` and `_onOpen` act by themselves; every value can select tweens.
enum class TweentriggerType {
  NON = 0,
  _selected = 1,
  _unSelect = 2,
  _onClick = 3,
  _onOpen = 4,
  _onRefresh = 5,
};

class UITweener : public Tween {
 public:
  // Plays forwards from the start.
  void Replay();
  void OnClick_Btn() { Replay(); }

  // A template sets these under the same names.
  TweentriggerType triggerType = TweentriggerType::NON;
  int triggerGroup = 0;
  // Takes part in its node's TweenLoop.
  bool isNewLoop = false;

 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;
};

// Replays a tween each time its node is shown.
class TweenOpen : public Component {
 public:
  void InitTween(UITweener& tween);

 private:
  void OnEnable() override;

  Handle<UITweener> tween_;
};

// Replays the looping tweens of its node together, with the sum of their delays as the period.
class TweenLoop : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(Loop()); }
  void OnDisable() override { StopRoutines(); }

  Routine Loop();

  std::vector<Handle<UITweener>> tweens_;
  float mLoopTime_ = 0;
};

}  // namespace deepworks

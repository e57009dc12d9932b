// Marks each new touch for a moment, with its child "picFinger".
#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

class FingerView : public Component {
 public:
  // Shows the marker where it stands, with its tweens and its time started afresh.
  void OnTouch();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Routine CloseFinger();

  Node* picFinger_ = nullptr;
  RoutineHandle yieldCloseFinger_;
};

}  // namespace deepworks

// On the level-up button: buys step after step for as long as the button is held.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "framework/prelude.h"

namespace deepworks {

class PressLevelUp : public Component, public PointerHandler {
 private:
  void OnPointerDown(const Touch& touch) override;
  void OnPointerUp(const Touch&) override { Release(); }
  void OnDisable() override { Release(); }

  void Release();
  Routine Repeat();

  bool isDown_ = false;
};

}  // namespace deepworks

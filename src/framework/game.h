// Turns the device's pause, focus and quit notices into events, for the whole process.
#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

class Game : public Component {
 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
};

}  // namespace deepworks

// The tick that drives every countdown: "GameTimer", once a second of game time. Time spent in the
// background is never caught up.
#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

class GameTimer : public Component {
 public:
  // The first tick comes a second from now. StopRoutines ends the ticking and keeps the count.
  void StartGameTimer() { StartRoutine(OnGameTimer()); }
  Routine OnGameTimer();

 private:
  void OnCreate() override;

  int gameTime_ = 0;
};

}  // namespace deepworks

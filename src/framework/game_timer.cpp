#include "framework/game_timer.h"

#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "framework/event_names.h"

namespace deepworks {

Routine GameTimer::OnGameTimer() {
  while (true) {
    co_await Seconds(1);
    // One failing listener must not stop every countdown, and the saving, for good.
    Guarded([this] { Raise(EventNameList::GameTimer, ++gameTime_); });
  }
}

void GameTimer::OnCreate() { Owner().KeepAcrossScenes(); }

}  // namespace deepworks

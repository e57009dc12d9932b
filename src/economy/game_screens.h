// What the game manager asks of the screens.
#pragma once

#include "framework/event_names.h"
#include "framework/port.h"

namespace deepworks {

// A port (framework/port.h). Any call may come while its screen does not exist.
struct GameScreens {
  virtual ~GameScreens() = default;

  // Pays the income of GameManager::TakeTimeAway.
  virtual void CheckOfflineReward() {}
  // Halts the workers, before the game is torn down.
  virtual void StopWork() {}
  // Runs the reward routine of the screen that asked for the video.
  virtual void DeliverVideo(const VideoReward& /*video*/) {}
};

}  // namespace deepworks

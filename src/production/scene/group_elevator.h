// The lift's panel above the layers.
#pragma once

#include "framework/game_component.h"

namespace deepworks {

class GroupElevator : public GameComponent {
 public:
  // One frame's work.
  void ManagerUpdate();
  void StopWork();
  // The video that ends the cooldown of the manager has paid out.
  void DoReward(ActorType type);
};

}  // namespace deepworks

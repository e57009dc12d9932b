// Starts the game at every load of the first scene, and the process's services at the first.
#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

class GameApp : public Component {
 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace deepworks

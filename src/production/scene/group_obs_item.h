// The panel of the first closed layer: it clears the layer's obstacle and opens the layer.
#pragma once

#include "framework/game_component.h"

namespace deepworks {

class MineLayerInfoDataItem;

class GroupObsItem : public GameComponent {
 public:
  void OnOpen(const MineLayerInfoDataItem& row);
  void OnClose();
  // The video that shortens the countdown has paid out.
  void DoReward();
};

}  // namespace deepworks

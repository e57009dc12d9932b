// The counter of one continent's gold in the world map's top bar.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_component.h"

namespace deepworks {

class MapGroupGold : public GameComponent {
 public:
  void RefreshItem(int mainland_id);

  // It follows the gold between these two.
  void OnOpen();
  void OnClose() { following_ = {}; }

 private:
  void OnCreate() override;
  void OnGoldChange();

  Image* picIcon_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  int mainID_ = 0;
  Subscription following_;
};

}  // namespace deepworks

// The strip beside the storehouse with the income multiple and the boosters behind it. A tap opens
// the booster screen.
#pragma once

#include <array>

#include "framework/game_component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace deepworks {

class BoosterStrip : public GameComponent {
 private:
  void OnCreate() override;

  void OnBtnStrengthenItemClick();
  void Show();

  Label* lblAllMultiple_ = nullptr;
  Node* picGroupStrengthenItemBg_ = nullptr;
  std::array<Image*, 4> picStrengthenItemArray_{};
  Node* objTime_ = nullptr;
  Label* lblTime_ = nullptr;
};

}  // namespace deepworks

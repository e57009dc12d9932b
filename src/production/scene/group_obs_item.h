// The panel of the first closed layer: it clears the layer's obstacle and opens the layer.
#pragma once

#include "framework/game_component.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace deepworks {

class MineLayerInfoDataItem;
class Miner;

class GroupObsItem : public GameComponent {
 public:
  void OnOpen(const MineLayerInfoDataItem& row);
  void OnClose();
  // The video that shortens the countdown has paid out. Without a countdown it changes nothing.
  void DoReward();

 private:
  void OnCreate() override;

  void OnBtnRemoveObsClick();
  void OnBtnDiamondClick();
  void OnBtnVideoClick();
  void OnBtnUnlockClick();
  void OnBtnGoldUnlockClick();
  void OnBtnDiamondUnlockClick();
  void OnGameTimer();
  void OnGoldChange();

  void MoveOnTo(MineLockType state);
  // Takes seconds off the countdown, and says whether that has ended it.
  bool CountDown(int seconds);
  void OnMineUnlock();

  void SetUnlockState();
  void RefreshUnlockSpend();
  void ShowCountdown();

  bool IsTimer() const;
  // Whether the panel holds this layer of the first site, in this state, while the one price cut
  // of the game is still to be had.
  bool AwaitsPriceCut(int layer, MineLockType state) const;
  double ClearingPrice() const;
  double OpeningPrice() const;
  int FinishingDiamonds() const;

  Node* groupButton_ = nullptr;
  Button* btnGoldUnlock_ = nullptr;
  Button* btnDiamondUnlock_ = nullptr;
  Label* lblUnlockDiamondValue_ = nullptr;
  Label* lblUnlockGoldValue_ = nullptr;
  Node* groupTime_ = nullptr;
  Node* objRemoveObs_ = nullptr;
  Button* btnRemoveObs_ = nullptr;
  Label* lblGoldSpend_ = nullptr;
  Label* lblTime_ = nullptr;
  Node* objSlider_ = nullptr;
  Slider* sldTime_ = nullptr;
  Label* lblRemoveObsTime_ = nullptr;
  Button* btnVideo_ = nullptr;
  Label* lblDiamondValue_ = nullptr;
  Node* objUnlock_ = nullptr;

  // Both are null while the panel is closed.
  const MineLayerInfoDataItem* data_ = nullptr;
  Miner* minerData_ = nullptr;
  int mainlandId_ = 0;
};

}  // namespace deepworks

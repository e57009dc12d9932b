// The row of one open layer: its diggers, its stock, its level and its manager.
#pragma once

#include "framework/views/item_base.h"

namespace deepworks {

class Miner;

class MineItem : public ItemBase {
 public:
  // Binds the row to its layer, once.
  void RefreshItem(deepworks::Miner& miner);
  deepworks::Miner* Miner() const;

  // One frame's work of every digger.
  void ManagerUpdate();
  void StopWork();
  // Redraws the level-up arrows.
  void RefreshItemMine();
  // A row that is switched off draws nothing, and goes on working.
  void OnRender(bool on);
  bool IsRender() const;
  // The video that ends the cooldown of this layer's manager has paid out.
  void DoReward(int layer);

  // The foot of the shaft, which only the last row shows.
  Node* picElevatorEnd = nullptr;

 private:
  void InitView() override;
  void RegisterEvent() override;
};

}  // namespace deepworks

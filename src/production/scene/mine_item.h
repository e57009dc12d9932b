// The row of one open layer: its diggers, its stock, its level and its manager.
#pragma once

#include <string>
#include <vector>

#include "framework/views/item_base.h"
#include "production/scene/crew.h"
#include "production/scene/worker_item.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace deepworks {

class LevelButton;
class ManagerPost;
class Miner;
class UITweener;

// The band of a layer's level, from 1 to 8, which picks its box and its ground. 0 below level 1.
int LevelBandOf(int level);

class MineItem : public ItemBase {
 public:
  // Binds the row to its layer, once.
  void RefreshItem(deepworks::Miner& miner);
  deepworks::Miner* Miner() const { return miner_; }
  int WorkerCount() const { return listWorker_.Size(); }

  // One frame's work of every digger.
  void ManagerUpdate() { listWorker_.ManagerUpdate(); }
  void StopWork();
  // Redraws the level-up arrows.
  void RefreshItemMine();
  // A row that is switched off draws nothing, and goes on working.
  void OnRender(bool on);
  bool IsRender() const { return isRender_; }
  // The video that ends the cooldown of this layer's manager has paid out.
  void DoReward(int layer);
  // Tips the box towards the lift while it loads, or sets it back.
  void PlayBoxRotationAni(bool loading);

  // The foot of the shaft, which only the last row shows.
  Node* picElevatorEnd = nullptr;

 private:
  void InitView() override;
  // A row has nothing to listen for until it is bound.
  void RegisterEvent() override {}
  void ListenToLayer();

  void OnBtnWorkClick();
  void OnBtnLevelUpClick();
  void OnBtnAdminClick();
  void OnMinerWorkComplete(int layer);
  void OnNowAdminChange(const Workplace& place);
  void OnMineLevelUp(int layer);
  void OnSaveData_Bool(const std::string& key);
  void OnPlayFarmTween(const DigActivity& activity);

  Workplace Place() const;
  Routine AddWorker(int count);
  void FollowManager();
  void ShowStock();
  void OnLevelUp();

  Node* startPoint_ = nullptr;
  Node* minePoint_ = nullptr;
  Node* famePoint_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  Image* picBox_ = nullptr;
  Image* picBoxImage_ = nullptr;
  UITweener* twnRotation_ = nullptr;
  Particles* effectCumulative_ = nullptr;
  LevelButton* btnLevelUp_ = nullptr;
  ManagerPost* post_ = nullptr;

  deepworks::Miner* miner_ = nullptr;
  // The tweens of the layer's decoration, which run while it is dug.
  std::vector<Tween*> farm_tweens_;
  Crew<WorkerItem> listWorker_;
  bool isRender_ = true;
};

}  // namespace deepworks

// The storehouse's panel above the layers, with its porters and the gold of each sale.
#pragma once

#include "production/scene/crew.h"
#include "production/scene/group_top_base.h"
#include "production/scene/warehouse_item.h"

namespace deepworks {

class UITweener;

class GroupWarehouse final : public GroupTopBase {
 public:
  GroupWarehouse() : GroupTopBase(ActorType::WarehouseWorker) {}

  // One frame's work of every porter.
  void ManagerUpdate() { listItem_.ManagerUpdate(); }
  void StopWork();
  // Lets the gold of a sale fly up.
  void PlayGoldTween(double value);
  // The end of a trip. It is empty because the manager has no gesture for one.
  void PlayAdmin() {}

 private:
  void InitView() override;
  void RegisterEvent() override;
  void RefeshView() override;
  void FollowManager(bool has_manager) override;

  void OnBtnWorkClick();
  void OnSaveData_Bool(const std::string& key);
  void CloseTweenText();

  Routine LoadWarehouseItem(int count);
  // The porters appear with the lift's first delivery.
  void ShowPorters();

  Crew<WarehouseItem> listItem_;
  Node* startPint_ = nullptr;
  Node* endPint_ = nullptr;
  Label* lblGoldValueTweeen_ = nullptr;
  UITweener* fly_up_ = nullptr;
};

}  // namespace deepworks

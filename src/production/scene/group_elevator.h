// The lift's panel above the layers, with the lift itself and the stock that it has delivered.
#pragma once

#include "production/scene/group_top_base.h"

namespace engine {
class Label;
class Particles;
}  // namespace engine

namespace deepworks {

class ElevatorItem;

class GroupElevator final : public GroupTopBase {
 public:
  GroupElevator() : GroupTopBase(ActorType::ElevatorWorker) {}

  // One frame's work of the lift, once it has appeared.
  void ManagerUpdate();
  void StopWork();
  // The goods that tumble into a porter's cart.
  void PlayEffectAni(bool isShow);
  // The end of a trip. It is empty because the manager has no gesture for one.
  void PlayAdmin() {}

 private:
  void InitView() override;
  void RegisterEvent() override;
  void RefeshView() override;
  void FollowManager(bool has_manager) override;

  void OnElevatorCumulativeLoadValueChange(double stock);
  void OnSaveData_Bool(const std::string& key);

  Label* lblGoldValue_ = nullptr;
  Node* picGoods_ = nullptr;
  ElevatorItem* elevatorItem_ = nullptr;
  Particles* Effect_ = nullptr;
};

}  // namespace deepworks

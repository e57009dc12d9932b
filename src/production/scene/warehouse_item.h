// One porter of the storehouse. It fetches a load from the top of the lift and sells it for gold.
#pragma once

#include "production/scene/site_worker.h"

namespace engine {
class Label;
}

namespace deepworks {

class GroupWarehouse;
class WarehouseWorker;

class WarehouseItem final : public SiteWorker {
 public:
  WarehouseItem() : SiteWorker(ActorType::WarehouseWorker) {}

  // Puts the porter at the start of its lane, where a trip under way goes on in the same phase. It
  // does no work before this.
  void SetData(GroupWarehouse& panel, Vec2 startPoint, Vec2 endPoint);

 private:
  void InitView() override;
  void Step() override;
  void OnWorkChange(bool working) override;
  const Administrators* Manager() const override;

  // Walks one frame's step, and says whether the porter has arrived.
  bool Travel(Vec2 target);
  void SetOff(Facing side);
  void Reserve();
  void FinishLoading();
  void Sell();
  void AddGold();
  void ShowLoad(bool show);

  WarehouseWorker* data_ = nullptr;
  GroupWarehouse* panel_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  Node* picBoxImage_ = nullptr;
  Vec2 startPoint_{0};
  Vec2 endPoint_{0};
  float moveDistance_ = 0;

  // The next frame of loading reserves a load.
  bool isGetData_ = false;
  // Whether this trip holds a reservation, and for how much.
  bool isLoad_ = false;
  double nowLoadVlaue_ = 0;
  // Loading, and then selling, which takes as long.
  Chore handling_;
};

}  // namespace deepworks

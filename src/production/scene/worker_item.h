// One digger of a layer. It walks to the goods, digs, walks back and adds its load to the layer's
// stock.
#pragma once

#include "production/scene/site_worker.h"

namespace engine {
class Particles;
}

namespace deepworks {

class MineItem;
class Miner;

class WorkerItem final : public SiteWorker {
 public:
  WorkerItem() : SiteWorker(ActorType::MiningArea) {}

  // Puts the digger at the start of its lane, which lies `nowAddPos` beside the first. It does no
  // work before this.
  void SetData(Miner& miner, Vec2 startPoint, Vec2 minePoint, int nowAddPos);
  bool IsPlaced() const { return miner_ != nullptr; }

  void OnRender(bool on);

 private:
  void InitView() override;
  void Step() override;
  void OnWorkChange(bool working) override;
  const Administrators* Manager() const override;

  void WalkOut();
  void Dig();
  void WalkBack();
  void ShowDigging(bool digging);
  void AddGold();

  const MineItem* row_ = nullptr;
  Particles* chips_ = nullptr;
  Miner* miner_ = nullptr;
  Vec2 startPoint_{0};
  Vec2 minePoint_{0};
  int nowAddPos_ = 0;

  // A digger hesitates once, before its first trip.
  bool isFirst_ = true;
  float firstTime_ = 0;

  // Taken at the start of a trip: the distance of one frame, and the time scale of the walk.
  bool isForwardGetData_ = false;
  float speed_ = 0;
  float timeMoveScale_ = 1;
  // Taken in the first frame of a dig.
  bool isWorkingData_ = false;
  Chore dig_;
};

}  // namespace deepworks

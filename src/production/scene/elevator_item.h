// The lift. It goes down from layer to layer and loads their stock until it is full or at the
// deepest, then rises and unloads at the top.
#pragma once

#include "production/scene/site_worker.h"

namespace engine {
class Image;
class Label;
class Particles;
}  // namespace engine

namespace deepworks {

class ElevatorWorker;
class Miner;

// The name of the picture of a cabin that is filled to this share.
std::string_view CabinPictureOf(double share);

class ElevatorItem final : public SiteWorker {
 public:
  ElevatorItem() : SiteWorker(ActorType::ElevatorWorker) {}

  // The lift's words for a worker's two switches.
  bool IsWork() const { return IsWorker(); }
  void SetIsWork(bool working) { SetIsWorker(working); }
  bool IsAutoWork() const { return IsAutoWorker(); }
  void SetIsAutoWork(bool automatic) { SetIsAutoWorker(automatic); }

 private:
  void InitView() override;
  void Step() override;
  void OnWorkChange(bool working) override;
  void OnLookChange() override;
  const Administrators* Manager() const override;

  void OnBtnWorkClick();

  // Moves up or down by one frame's step, and says whether the cabin has arrived.
  bool Travel(float y);
  void GoDown();
  void GoUp();
  Miner& NowMiner() const;
  void ReadLayer();
  void TipBox(bool loading) const;
  void FinishLoading();
  void Deliver();
  void AddGold();
  void ShowLoad();
  void PlayEffectAni(bool isShow);

  ElevatorWorker* data_ = nullptr;
  Image* picImage_ = nullptr;
  Label* lblNowLoadGold_ = nullptr;
  Particles* effect_ = nullptr;

  // The layer that the cabin is heading for or loading at.
  int nowLayer_ = 1;
  Chore loading_;
  Chore unloading_;

  // Read in the first frame at a layer: its stock, the cabin's capacity, the room left in it and
  // the amount moved in a second.
  bool isGetData_ = true;
  double mineCumulativeMine_ = 0;
  double workerAbility_ = 0;
  double surplusLoadValue_ = 0;
  double workerSpeed_ = 0;
};

}  // namespace deepworks

/*
 * Drives the lift's cabin through four states, one frame per call of Step: Forward walks to the
 * stop of nowLayer_, Working loads there, Reverse climbs back to y 0 and UnWorking unloads. The
 * end of loading sends the cabin either one layer deeper or back up, and Deliver sets the next
 * trip to begin at layer 1. The load itself is kept in the ElevatorWorker behind data_, while the
 * figures that ReadLayer takes on arrival serve FinishLoading at the end of the same stop.
 */
#include "production/scene/elevator_item.h"

#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "economy/numerical_formula.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "production/scene/goods_effect.h"
#include "production/scene/group_elevator.h"
#include "production/scene/guided_taps.h"
#include "production/scene/mine_item.h"
#include "production/scene/site_ports.h"

namespace deepworks {
namespace {

// The cabin stops at a layer this far below the top: so much for each layer, and a little more.
constexpr int kMoveDistance = 300;
// Layer 1 has its stop at -300 * 1 - 80 = -380, and layer 2 at -680.
constexpr int kHeadroom = 80;
constexpr float kArrivalTolerance = 3;
constexpr float kNearlyEmpty = 0.3f;

// What the worker's skins and animations end in, on the way down and on the way back.
constexpr char kOutward[] = "a";
constexpr char kHomeward[] = "b";

}  // namespace

std::string_view CabinPictureOf(double share) {
  // A share of 0.3 still counts as nearly empty, 0.5 gives the middle picture, and only a full
  // cabin, with a share of 1, gets the last one.
  if (share <= kNearlyEmpty) return "huilermage1";
  return share < 1 ? "huilermage2" : "huilermage";
}

void ElevatorItem::InitView() {
  data_ = GameTools::GetNowActor<ElevatorWorker>();
  picImage_ = &Figure().At<Image>("picImage");
  lblNowLoadGold_ = Child<Label>("lblGoldValue");
  effect_ = Child<Particles>("EF_SG_02");
  Listen(Child<Button>("btnWork")->Clicked(), &ElevatorItem::OnBtnWorkClick);
  GoDown();
  ShowLoad();
}

void ElevatorItem::Step() {
  switch (workerState_) {
    case WorkerState::Forward:
      if (!Travel(static_cast<float>(-kMoveDistance * nowLayer_ - kHeadroom))) return;
      Play(Look().SkeletonIdle + kOutward);
      workerState_ = WorkerState::Working;
      return;
    case WorkerState::Working:
      // The exchange clears the flag as it reads it, so the layer is read once per stop. This has
      // to come before Work, because ReadLayer sets up the chore that Work advances.
      if (std::exchange(isGetData_, false)) ReadLayer();
      if (Work(loading_)) FinishLoading();
      return;
    case WorkerState::Reverse:
      if (!Travel(0)) return;
      Play(Look().SkeletonIdle + kHomeward);
      workerState_ = WorkerState::UnWorking;
      PlayEffectAni(data_->NowLoadVlaue() > 0);
      return;
    case WorkerState::UnWorking:
      if (Work(unloading_)) Deliver();
      return;
  }
}

void ElevatorItem::OnWorkChange(bool working) {
  // A lift that was stopped by Deliver waits in Forward, so starting it again means playing the
  // downward walk anew. The other states keep what they are doing.
  if (working && workerState_ == WorkerState::Forward) GoDown();
  PicLight_->SetActive(false);
}

void ElevatorItem::OnLookChange() {
  // GoDown and GoUp wear the new skin and restart the walk without changing the state. In the
  // other two states the cabin stands still, and the suffix follows from the state instead.
  if (workerState_ == WorkerState::Forward) return GoDown();
  if (workerState_ == WorkerState::Reverse) return GoUp();
  const char* const suffix = workerState_ == WorkerState::Working ? kOutward : kHomeward;
  Wear(suffix);
  Play(Look().SkeletonWork + suffix, WalkRate());
}

const Administrators* ElevatorItem::Manager() const { return data_->NowWorkAdmin(); }

void ElevatorItem::OnBtnWorkClick() {
  // A tap sounds only if it sets the lift going, but it completes the lesson in either case.
  if (!IsWork()) PlaySoundManager::Play(sound::kSettingButton);
  SetIsWork(true);
  kLiftLessons.Complete();
}

bool ElevatorItem::Travel(float y) {
  const float speed = data_->GetNowLevelDataTemp()->GetMoveSpeed(Manager());
  // The speed is scaled by the distance between layers: 0.5 becomes 150 units, of which kFrameTime
  // takes one frame's share.
  return Walk({Owner().AnchoredPosition().x, y}, speed * kMoveDistance * kFrameTime,
              kArrivalTolerance);
}

void ElevatorItem::GoDown() {
  Wear(kOutward);
  Play(Look().SkeletonWalkForward, WalkRate());
  workerState_ = WorkerState::Forward;
}

void ElevatorItem::GoUp() {
  Wear(kHomeward);
  Play(Look().SkeletonWalkReverse, WalkRate());
  workerState_ = WorkerState::Reverse;
}

Miner& ElevatorItem::NowMiner() const {
  return *GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(nowLayer_);
}

void ElevatorItem::ReadLayer() {
  constexpr ActorType kLift = ElevatorWorker::kType;
  mineCumulativeMine_ = NowMiner().CumulativeMine();
  workerSpeed_ = NumericalFormula::GetWorkSpeed(kLift, nowLayer_, data_->Level(), false);
  workerAbility_ = NumericalFormula::GetWorkerAbility(kLift, nowLayer_, data_->Level());
  surplusLoadValue_ = workerAbility_ - data_->NowLoadVlaue();
  // With a stock of 500, a capacity of 300 and 100 already loaded, the room is 200, and at a speed
  // of 50 loading takes 200 / 50 = 4.
  loading_ = {.allTime = std::min(mineCumulativeMine_, surplusLoadValue_) / workerSpeed_};
  TipBox(true);
}

void ElevatorItem::TipBox(bool loading) const {
  // The test uses the stock read on arrival, which does not change during the stop, so the box
  // that was tipped for loading is also tipped back.
  if (mineCumulativeMine_ <= 0) return;
  MineItem* const row = Port<SiteHost>::Get().GetMineItemByLayer(nowLayer_);
  if (row) row->PlayBoxRotationAni(loading);
}

// What was dug meanwhile stays on the layer, and so does what a shrunken cabin no longer holds.
void ElevatorItem::FinishLoading() {
  TipBox(false);
  HideBar();
  isGetData_ = true;

  // With 100 loaded, a capacity that fell to 80 and a stock of 50, the room is -20: the load
  // becomes 80, and subtracting -20 hands the excess back to the layer.
  const bool isAllLoad = surplusLoadValue_ >= mineCumulativeMine_;
  const double load = isAllLoad ? data_->NowLoadVlaue() + mineCumulativeMine_ : workerAbility_;
  data_->SetNowLoadVlaue(load);
  Miner& miner = NowMiner();
  miner.SetCumulativeMine(miner.CumulativeMine() -
                          (isAllLoad ? mineCumulativeMine_ : surplusLoadValue_));
  // Unloading moves the whole load and not just this layer's part. Each stop overwrites the time,
  // so the last stop of the trip decides it.
  unloading_ = {.allTime = load / workerSpeed_};
  ShowLoad();

  if (nowLayer_ < GameTools::GetNowMine()->NowLayerCount() && load < workerAbility_) {
    ++nowLayer_;
    return GoDown();
  }
  GoUp();
  picImage_->SetSprite(ResourceManager::LoadTextureByMine(CabinPictureOf(load / workerAbility_)));
  picImage_->Owner().SetActive(load > 0);
}

void ElevatorItem::Deliver() {
  PlayEffectAni(false);
  Owner().Enclosing<GroupElevator>()->PlayAdmin();
  picImage_->Owner().SetActive(false);
  HideBar();
  nowLayer_ = 1;
  AddGold();
  PlayerPrefsTools::SetOnce(GuideGameState::IsElevatorFirstWork());
  GoDown();
  // GoDown has already put the cabin in Forward, from where OnWorkChange can start it again.
  // Without a manager each trip therefore needs a tap of its own.
  if (!IsAutoWork()) SetIsWork(false);
}

void ElevatorItem::AddGold() {
  // An empty cabin leaves the porters nothing to be sent for.
  const bool delivers = data_->NowLoadVlaue() > 0;
  // The load was tested above, before the discharge can change it, and is printed below, after it.
  data_->OnDischargeCargo();
  ShowLoad();
  if (delivers) kStorehouseLessons.Start();
}

void ElevatorItem::ShowLoad() {
  lblNowLoadGold_->SetText(GameTools::GoldToString(data_->NowLoadVlaue()));
}

void ElevatorItem::PlayEffectAni(bool isShow) { ShowGoodsEffect(*effect_, isShow); }

}  // namespace deepworks

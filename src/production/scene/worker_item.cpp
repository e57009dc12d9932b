/*
 * Moves a digger through walking out, digging and walking back, one step a frame, after a short
 * delay that happens once. Walking speed is taken at the start of a trip and dig time at the start
 * of a dig, each guarded by a flag, so later changes wait for the next one. The layer's stock
 * grows only when the digger is back at its start, and there the digger either sets off again or
 * stops.
 */
#include "production/scene/worker_item.h"

#include <glm/geometric.hpp>

#include "data/production_modules.h"
#include "economy/administrators.h"
#include "economy/numerical_formula.h"
#include "engine/core/time.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/miner.h"
#include "production/scene/goods_effect.h"
#include "production/scene/guided_taps.h"
#include "production/scene/mine_item.h"

namespace deepworks {
namespace {

constexpr float kStartUpSeconds = 0.1f;
// The share of its lane that a digger of move speed 1 walks in a second.
constexpr float kLanesPerSecond = 0.5f;
// How much of a speed skill's value shows in the swing of the tool.
constexpr float kSwingShare = 0.5f;

// Serves both as the amount to dig and as the amount delivered, so the dig time and the yield
// follow the same formula.
double AbilityAt(const Miner& miner) {
  return NumericalFormula::GetWorkerAbility(ActorType::MiningArea, miner.Layer(), miner.Level());
}

}  // namespace

void WorkerItem::SetData(Miner& miner, Vec2 startPoint, Vec2 minePoint, int nowAddPos) {
  miner_ = &miner;
  startPoint_ = startPoint;
  minePoint_ = minePoint;
  nowAddPos_ = nowAddPos;
  Owner().SetLocalPosition(startPoint);
  HideBar();
  Play(IsWorker() ? Look().SkeletonWalkForward : Look().SkeletonIdle);
}

void WorkerItem::OnRender(bool on) { Figure().SetActive(on); }

void WorkerItem::InitView() {
  row_ = Owner().Enclosing<MineItem>();
  chips_ = Child<Particles>("Chips");
  Wear();
  Play(Look().SkeletonIdle);
}

void WorkerItem::Step() {
  if (isFirst_) {
    firstTime_ += kFrameTime;
    isFirst_ = firstTime_ <= kStartUpSeconds;
    // The frame that ends the delay also returns here, so work begins in the frame after it.
    return;
  }
  if (!IsPlaced()) return;

  if (workerState_ == WorkerState::Forward) {
    WalkOut();
  } else if (workerState_ == WorkerState::Working) {
    Dig();
  } else {
    WalkBack();
  }
}

void WorkerItem::OnWorkChange(bool working) {
  if (working && workerState_ == WorkerState::Forward) {
    // Without a running skill the scale of the last trip stays.
    timeMoveScale_ = RunningSkill(Manager(), SkillType::MoveSpeed).value_or(timeMoveScale_);
    Play(Look().SkeletonWalkForward, timeMoveScale_);
  }
  PicLight_->SetActive(!working);
}

const Administrators* WorkerItem::Manager() const {
  // The base class may ask before SetData has run, when there is no miner to read from.
  return IsPlaced() ? miner_->NowWorkAdmin() : nullptr;
}

void WorkerItem::WalkOut() {
  if (!std::exchange(isForwardGetData_, true)) {
    timeMoveScale_ = WalkRate();
    const float pace = miner_->GetNowLevelDataTemp()->GetMoveSpeed(Manager()) * kLanesPerSecond;
    // The way back uses this value too. At move speed 1 a lane of 400 units is walked at 200 units
    // a second, so each way takes two seconds.
    speed_ = glm::distance(startPoint_, minePoint_) * kFrameTime * pace;
  }
  if (!Walk(minePoint_, speed_, 0)) return;

  const std::optional<float> skill = RunningSkill(Manager(), SkillType::WorkSpeed);
  // A skill value of 4 plays the swing at 2, and without a skill it plays at 1. Only the animation
  // follows this, not the time in Dig.
  Play(Look().SkeletonWork, skill ? *skill * kSwingShare : 1);
  workerState_ = WorkerState::Working;
  isWorkingData_ = false;
  ShowDigging(true);
}

void WorkerItem::Dig() {
  if (!std::exchange(isWorkingData_, true)) {
    const double speed = NumericalFormula::GetWorkSpeed(ActorType::MiningArea, miner_->Layer(),
                                                        miner_->Level(), /*is_round=*/false);
    // An ability of 30 at a work speed of 10 gives a dig of 3 seconds.
    dig_ = {.allTime = AbilityAt(*miner_) / speed};
  }
  // The bar shows only while the row has a single digger, so that several bars don't overlap on
  // the shared spot.
  if (!Work(dig_, /*show_bar=*/row_->WorkerCount() < 2)) return;

  HideBar();
  Play(Look().SkeletonWalkReverse, timeMoveScale_);
  Face(Facing::kLeft);
  workerState_ = WorkerState::Reverse;
  ShowDigging(false);
}

void WorkerItem::WalkBack() {
  if (!Walk(startPoint_, speed_, 0)) return;

  // Clearing the flag makes the next WalkOut take the speed anew.
  isForwardGetData_ = false;
  Face(Facing::kRight);
  workerState_ = WorkerState::Forward;
  PlayerPrefsTools::SetOnce(GuideGameState::IsMinerFirstWork());
  AddGold();
  if (IsAutoWorker()) {
    Play(Look().SkeletonWalkForward, timeMoveScale_);
  } else {
    Play(Look().SkeletonIdle);
    SetIsWorker(false);
  }
}

// All the diggers of a layer strike the same spot, so the chips of the first are enough.
void WorkerItem::ShowDigging(bool digging) {
  if (nowAddPos_ == 0) ShowGoodsEffect(*chips_, digging);
  Raise(EventNameList::OnPlayFarmTween, {miner_->Layer(), digging});
}

void WorkerItem::AddGold() {
  // The ability is read at delivery, so a level gained during the trip already raises this load.
  miner_->SetCumulativeMine(miner_->CumulativeMine() + AbilityAt(*miner_));
  kLiftLessons.Start();
}

}  // namespace deepworks

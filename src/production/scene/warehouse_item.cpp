/*
 * Runs a porter's round trip as four phases that Step advances frame by frame: walk out, load,
 * walk back, sell. The load is reserved when loading begins, handed over by the lift when loading
 * ends, and turned into gold when selling ends. nowLoadVlaue_ carries the amount through all of
 * this and is emptied by the sale. Loading and selling share one chore, so the duration worked out
 * for the first also governs the second.
 */
#include "production/scene/warehouse_item.h"

#include <glm/geometric.hpp>

#include "data/production_modules.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/resource_manager.h"
#include "production/actors/haulers.h"
#include "production/scene/group_elevator.h"
#include "production/scene/group_warehouse.h"
#include "production/scene/site_ports.h"

namespace deepworks {
namespace {

// The seconds of one way at move speed 1, however long it is.
constexpr float kWaySeconds = 10;
constexpr float kArrivalTolerance = 3;

ElevatorWorker& Lift() { return *GameTools::GetNowActor<ElevatorWorker>(); }

void PlayLiftEffect(bool show) {
  if (GroupElevator* const panel = Port<SiteHost>::Get().LiftPanel()) panel->PlayEffectAni(show);
}

double PriceOf(double load) {
  const Playerinfo& player = Playerinfo::Instance();
  // The two incomes add up before they multiply. With a load of 100, a multiple of 2 and incomes
  // of 1 and 0.5, the price is 100 * 2 * 1.5 = 300.
  const float bonus = player.CardIncomeFactor(GameTools::NowMainlandId()) +
                      player.ScienceCoinAttribute.DicMineIncome[GameTools::NowMineId()];
  return load * player.AllMultiple() * bonus;
}

}  // namespace

void WarehouseItem::SetData(GroupWarehouse& panel, Vec2 startPoint, Vec2 endPoint) {
  panel_ = &panel;
  startPoint_ = startPoint;
  endPoint_ = endPoint;
  moveDistance_ = glm::distance(startPoint, endPoint);
  Owner().SetLocalPosition(startPoint);
  HideBar();
}

void WarehouseItem::InitView() {
  data_ = GameTools::GetNowActor<WarehouseWorker>();
  lblGoldValue_ = Child<Label>("lblGoldValue");
  picBoxImage_ = &Figure().At("picBoxImage");
  picBoxImage_->At<Image>().SetSprite(ResourceManager::LoadTextureByMine("goods_cart"));
  Wear();
}

void WarehouseItem::Step() {
  if (!panel_) return;
  switch (workerState_) {
    case WorkerState::Forward:
      if (!Travel(endPoint_)) return;
      Play(Look().SkeletonIdle);
      workerState_ = WorkerState::Working;
      // The reservation waits for the first frame of the next phase. Reserve must run once a trip,
      // because it also replaces handling_ and with it the time already worked.
      isGetData_ = true;
      return;
    case WorkerState::Working:
      if (std::exchange(isGetData_, false)) Reserve();
      if (Work(handling_)) FinishLoading();
      return;
    case WorkerState::Reverse:
      if (!Travel(startPoint_)) return;
      Play(Look().SkeletonIdle);
      workerState_ = WorkerState::UnWorking;
      // Only the elapsed time is cleared. allTime stays as Reserve left it, which makes the sale
      // last as long as the loading.
      handling_.workingTime = 0;
      return;
    case WorkerState::UnWorking:
      if (Work(handling_)) Sell();
      return;
  }
}

void WarehouseItem::OnWorkChange(bool working) {
  if (working && workerState_ == WorkerState::Forward) SetOff(Facing::kLeft);
  PicLight_->SetActive(false);
}

const Administrators* WarehouseItem::Manager() const { return data_->NowWorkAdmin(); }

// Scaling the step by the lane's length makes the time independent of it: at speed 2 any lane
// takes five seconds. The speed is read anew in each frame, so a change of level or manager counts
// in the middle of a walk.
bool WarehouseItem::Travel(Vec2 target) {
  const float speed = data_->GetNowLevelDataTemp()->GetMoveSpeed(Manager());
  return Walk(target, speed / kWaySeconds * (moveDistance_ * kFrameTime), kArrivalTolerance);
}

void WarehouseItem::SetOff(Facing side) {
  Face(side);
  Play(Look().SkeletonWalkForward, WalkRate());
}

void WarehouseItem::Reserve() {
  isLoad_ = data_->OnPreLoad(nowLoadVlaue_);
  const double speed =
      NumericalFormula::GetWorkSpeed(WarehouseWorker::kType, 1, data_->Level(), false);
  // A load of 50 at a work speed of 25 takes 2 seconds.
  handling_ = {.allTime = nowLoadVlaue_ / speed};
  if (Lift().CumulativeLoadValue() > 0) PlayLiftEffect(true);
}

void WarehouseItem::FinishLoading() {
  // The reservation is given back just before the lift is told of the same amount.
  if (isLoad_) data_->UnPreLoad(nowLoadVlaue_);
  Lift().OnCartLoaded(nowLoadVlaue_);
  PlayLiftEffect(false);
  lblGoldValue_->SetText(GameTools::GoldToString(nowLoadVlaue_));
  ShowLoad(nowLoadVlaue_ > 0);
  HideBar();
  SetOff(Facing::kRight);
  workerState_ = WorkerState::Reverse;
}

void WarehouseItem::Sell() {
  panel_->PlayAdmin();
  HideBar();
  const bool sells = nowLoadVlaue_ > 0;
  AddGold();
  ShowLoad(false);
  // The phase changes before work may stop below, since OnWorkChange sets the porter off only when
  // it finds Forward.
  workerState_ = WorkerState::Forward;
  if (IsAutoWorker()) {
    SetOff(Facing::kLeft);
  } else {
    SetIsWorker(false);
  }
  // A trip that found nothing to carry, as before the lift's first delivery, sold nothing.
  if (sells) Guides().StartPair(Guide::kLevelUp, Guide::kLevelUpAgain, /*is_start=*/true);
}

void WarehouseItem::AddGold() {
  // The lift needs the amount before the exchange in the next line sets it to 0.
  Lift().OnCartSold(nowLoadVlaue_);
  const double gold = PriceOf(std::exchange(nowLoadVlaue_, 0));
  Playerinfo::Instance().AddGold(gold);
  if (gold > 0) panel_->PlayGoldTween(gold);
}

void WarehouseItem::ShowLoad(bool show) {
  lblGoldValue_->Owner().SetActive(show);
  picBoxImage_->SetActive(show);
}

}  // namespace deepworks

/*
 * Runs the storehouse's crew of porters and shows the gold of a sale flying up. RefeshView, called
 * at creation and on level-ups, grows the crew to the worker count of the current level, while
 * taps and manager changes start routines that set the porters to work. The porters stay hidden
 * until the IsElevatorFirstWork mark is set.
 */
#include "production/scene/group_warehouse.h"

#include "data/production_modules.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "framework/tweens/ui_tweener.h"
#include "production/actors/haulers.h"
#include "production/scene/guided_taps.h"

namespace deepworks {
namespace {

// Where a sale's gold starts to fly, with and without the booster strip, and how far it rises.
constexpr Vec2 kBoostedSale{-315, 580};
constexpr Vec2 kPlainSale{-120, 120};
constexpr Vec2 kRise{0, 100};
// The porters walk in a queue, each this far behind the one before, so that each cart is seen.
constexpr float kPorterStep = 30;

}  // namespace

void GroupWarehouse::StopWork() {
  // The routines end first, so that one still waiting cannot set a porter to work after the crew
  // has stopped.
  StopRoutines();
  listItem_.StopWork();
}

void GroupWarehouse::PlayGoldTween(double value) {
  lblGoldValueTweeen_->SetText(GameTools::GoldToString(value));
  // Without a boost the text rises from (-120, 120) to (-120, 220). Any multiple above 1 selects
  // the other start.
  const Vec2 start = Playerinfo::Instance().AllMultiple() > 1 ? kBoostedSale : kPlainSale;
  fly_up_->SetRange(start, start + kRise);
  // Showing the text anew also restarts its coins.
  CloseTweenText();
  lblGoldValueTweeen_->Owner().SetActive(true);
  fly_up_->Replay();
}

void GroupWarehouse::InitView() {
  startPint_ = &Child("../GroupWarehouseItem/StartPoint");
  endPint_ = &Child("../GroupWarehouseItem/EndPoint");
  lblGoldValueTweeen_ = Child<Label>("lblGoldValueTweeen");
  fly_up_ = Child<UITweener>("lblGoldValueTweeen");
}

void GroupWarehouse::RegisterEvent() {
  Listen(Child<Button>("btnWork")->Clicked(), &GroupWarehouse::OnBtnWorkClick);
  Listen(fly_up_->Finished(), &GroupWarehouse::CloseTweenText);
  // This also runs when another actor levels up; LoadWarehouseItem then finds no need for more
  // porters and returns.
  Listen(EventNameList::OnLevelUp, &GroupWarehouse::RefeshView);
  Listen(EventNameList::OnSaveData_Bool, &GroupWarehouse::OnSaveData_Bool);
}

void GroupWarehouse::RefeshView() {
  StartRoutine(LoadWarehouseItem(Data().GetNowLevelDataTemp()->Data.WorkerCount));
}

void GroupWarehouse::FollowManager(bool has_manager) {
  // At creation this comes before RefeshView, when the crew is still empty. LoadWarehouseItem
  // therefore asks for the manager itself.
  StartRoutine(listItem_.OnWork(/*isAuto=*/true, has_manager));
}

void GroupWarehouse::OnBtnWorkClick() {
  StartRoutine(listItem_.OnTap());
  kStorehouseLessons.Complete();
}

void GroupWarehouse::OnSaveData_Bool(const std::string& key) {
  if (key == GuideGameState::IsElevatorFirstWork()) ShowPorters();
}

void GroupWarehouse::CloseTweenText() { lblGoldValueTweeen_->Owner().SetActive(false); }

Routine GroupWarehouse::LoadWarehouseItem(int count) {
  // The crew is never made smaller here, and an unchanged count leaves the porters undisturbed.
  if (count <= listItem_.Size()) co_return;
  listItem_.Grow(count, "WarehouseItem", *startPint_);
  // The new porters get their visibility before the first wait, so they are not seen too early.
  ShowPorters();
  co_await NextFrame();

  for (int index = 0; index < listItem_.Size(); ++index) {
    // The porter with index 2 has both its start and its end shifted by 60.
    const Vec2 aside(static_cast<float>(index) * kPorterStep, 0);
    listItem_[index].SetData(*this, startPint_->LocalPosition() + aside,
                             endPint_->LocalPosition() + aside);
    co_await Crew<WarehouseItem>::Interval();
    // The manager is looked up after the wait, so one who came or left in the meantime is taken
    // into account.
    listItem_[index].SetIsAutoWorker(Data().NowWorkAdmin() != nullptr);
  }
}

void GroupWarehouse::ShowPorters() {
  const bool visible = PlayerPrefsTools::GetBool(GuideGameState::IsElevatorFirstWork());
  for (WarehouseItem* porter : listItem_) porter->Owner().SetActive(visible);
}

}  // namespace deepworks

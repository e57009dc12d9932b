/*
 * Links the lift's panel to its cabin: it passes on the frames and the manager's presence, and
 * shows the delivered stock as a number and a crate. The lift stays hidden and gets no frames
 * until the IsMinerFirstWork mark is set, which RefeshView reads at creation and OnSaveData_Bool
 * catches later.
 */
#include "production/scene/group_elevator.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/haulers.h"
#include "production/scene/elevator_item.h"
#include "production/scene/goods_effect.h"

namespace deepworks {

void GroupElevator::ManagerUpdate() {
  if (elevatorItem_->Owner().IsActive()) elevatorItem_->ManagerUpdate();
}

void GroupElevator::StopWork() { elevatorItem_->StopWork(); }

void GroupElevator::PlayEffectAni(bool isShow) { ShowGoodsEffect(*Effect_, isShow); }

void GroupElevator::InitView() {
  lblGoldValue_ = Child<Label>("lblGoldValue");
  elevatorItem_ = Child<ElevatorItem>("ElevatorItem");
  Effect_ = Child<Particles>("Bin/EF_SG_03");
  picGoods_ = &Child("Bin/picGoods");
  picGoods_->At<Image>().SetSprite(ResourceManager::LoadTextureByMine("goods_crate"));
}

void GroupElevator::RegisterEvent() {
  Listen(EventNameList::GameTimer, &GroupElevator::RefreshAdminColor);
  Listen(EventNameList::OnSaveData_Bool, &GroupElevator::OnSaveData_Bool);
  Listen(EventNameList::OnElevatorCumulativeLoadValueChange,
         &GroupElevator::OnElevatorCumulativeLoadValueChange);
}

void GroupElevator::RefeshView() {
  // The event reports only later changes, so the stock that is already there is shown by a direct
  // call.
  OnElevatorCumulativeLoadValueChange(
      GameTools::GetNowActor<ElevatorWorker>()->CumulativeLoadValue());
  elevatorItem_->Owner().SetActive(PlayerPrefsTools::GetBool(GuideGameState::IsMinerFirstWork()));
}

// This decides what happens in ElevatorItem::Deliver: with a manager the lift goes straight on to
// its next trip, and without one it stops.
void GroupElevator::FollowManager(bool has_manager) { elevatorItem_->SetIsAutoWork(has_manager); }

void GroupElevator::OnElevatorCumulativeLoadValueChange(double stock) {
  lblGoldValue_->SetText(GameTools::GoldToString(stock));
  // The crate goes away when the stock is down to 0.
  picGoods_->SetActive(stock > 0);
}

void GroupElevator::OnSaveData_Bool(const std::string& key) {
  if (key == GuideGameState::IsMinerFirstWork()) elevatorItem_->Owner().SetActive(true);
}

}  // namespace deepworks

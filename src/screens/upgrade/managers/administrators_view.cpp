/*
 * Runs the manager screen for one workplace. OnOpen stores the actor type and layer first, since
 * everything else is drawn from those two. InitData then rebuilds the screen, and does so again
 * after a hire or an OnInitAdminData event, which the selling panel raises after a sale. Gold
 * changes and timer ticks take lighter paths that do not rebuild the list. Both ways of hiring
 * meet in AddAdmin, the video one by way of DoReward.
 */
#include "screens/upgrade/managers/administrators_view.h"

#include <fmt/format.h>

#include <utility>

#include "economy/fixed_map.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/tweens/ui_tweener.h"
#include "generated/text_ids.h"
#include "production/actors/actor.h"
#include "screens/common/price_label.h"
#include "screens/upgrade/managers/administrators_item.h"
#include "screens/upgrade/managers/group_sell_view.h"
#include "screens/upgrade/managers/idle_managers.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// What the tutorial has to do with each actor's managers.
struct Lessons {
  std::string_view first_opening;
  Guide hire;
  Guide use_skill;
};

// Each actor type needs a row here, because OnOpen and AddAdmin look it up directly. AddAdmin
// closes the row's hire lesson and starts its skill lesson.
constexpr auto kLessons = MapOf<ActorType, Lessons>({
    {ActorType::MiningArea, {"New_10", Guide::kHireManager, Guide::kUseDiggerSkill}},
    {ActorType::ElevatorWorker, {"New_12", Guide::kHireLiftManager, Guide::kUseLiftSkill}},
    {ActorType::WarehouseWorker,
     {"New_14", Guide::kHireStorehouseManager, Guide::kUseStorehouseSkill}},
});
constexpr Workplace kSecondLayer{ActorType::MiningArea, 2};

}  // namespace

void AdministratorsView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &AdministratorsView::OnGameTimer);
  ListenWhileOpen(EventNameList::OnInitAdminData, &AdministratorsView::InitData);
  ListenWhileOpen(EventNameList::OnGoldChange, &AdministratorsView::OnGoldChange);
  actorType_ = values.Get<ActorType>(0);
  layer_ = values.Get<int>(1);

  idle_->PrepareTabs(actorType_);
  RidorSdkUtil::LogOnce(kLessons[actorType_].first_opening);
  if (Place() == kSecondLayer) RidorSdkUtil::LogOnce("New_20");
  lblTitle_->SetText(LanguageManager::Fill(
      text::kManagersSuffix, LanguageManager::ToString(GameConfigs::DicActorName[actorType_])));
  InitData();
  // Must follow InitData, because it compares the player's gold with the price that ShowHiring has
  // just stored.
  OnGoldChange();
}

void AdministratorsView::OpenGroupSell(Administrators& manager) { groupSell->OnOpen(manager); }

void AdministratorsView::DoReward() {
  // Tested again here because the count or the team can have changed between the click and the
  // reward.
  if (!CanHireByVideo()) return;
  Playerinfo& player = Playerinfo::Instance();
  // Taken off before AddAdmin, whose rebuild then shows the reduced count, such as 2 where it was
  // 3.
  player.SetVideoAdminCount(player.VideoAdminCount() - 1);
  AddAdmin(true);
}

void AdministratorsView::InitView() {
  const Node& dialog = Child("GroupBackGround");
  lblTitle_ = &dialog.At<Label>("lblTitle");
  workItem_ = &dialog.At<AdministratorsItem>("GroupWork/AdministratorsItem");
  vacancy_ = &dialog.At("GroupWork/GroupVacancy");
  idle_ = &dialog.At<IdleManagers>("GroupIdle/GroupList");
  btnCreateAdmin_ = &dialog.At<Button>("GroupIdle/btnCreateAdmin");
  lblCreateAdminText_ = &dialog.At<Label>("GroupIdle/btnCreateAdmin/Text");
  lblGoldValue_ = &dialog.At<Label>("GroupIdle/lblGoldValue");
  btnVideo_ = &dialog.At<Button>("GroupIdle/btnVideo");
  lblCount_ = &dialog.At<Label>("GroupIdle/btnVideo/lblCount");
  groupSell = Child<GroupSellView>("GroupSell");
}

void AdministratorsView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(btnCreateAdmin_->Clicked(), &AdministratorsView::OnBtnCreateAdminClick);
  Listen(btnVideo_->Clicked(), &AdministratorsView::OnBtnVideoClick);
}

Actor& AdministratorsView::ShownActor() const { return *GameTools::GetNowActor(actorType_); }

bool AdministratorsView::IsTeamFull() const {
  return ShownActor().ListAdmin().size() >= Actor::kMaxAdmins;
}

bool AdministratorsView::CanHireByVideo() const {
  return Playerinfo::Instance().VideoAdminCount() > 0 && !IsTeamFull();
}

void AdministratorsView::InitData() {
  ShowWorkingManager();
  // Taking createAdmin_ and clearing it in one step picks out the new manager in this rebuild
  // alone; a later one passes null and does not scroll.
  idle_->Show(ShownActor(), std::exchange(createAdmin_, nullptr));
  ShowHiring();
}

void AdministratorsView::ShowWorkingManager() {
  // The old pointer is kept for comparison, so the animation replays when a different manager
  // takes the post and not when the same one is redrawn.
  const Administrators* const before = std::exchange(workItemData_, ShownActor().AdminAt(layer_));
  workItem_->Owner().SetActive(workItemData_ != nullptr);
  vacancy_->SetActive(!workItemData_);
  if (!workItemData_) return;
  workItem_->RefreshItem(*workItemData_, AdministratorsItem::kAtWork);
  if (workItemData_ != before) workItem_->Owner().At<UITweener>().Replay();
}

void AdministratorsView::ShowHiring() {
  // The price is zero as long as CheckGuidePlay returns false for the hiring lesson. It is stored
  // so that the label and the charge in AddAdmin use the same figure.
  const bool is_free = !Guides().CheckGuidePlay(Guide::kHireManager);
  createAdminSpend_ = is_free ? 0 : NumericalFormula::GetCreateAdminSpend(actorType_);
  ShowGoldPrice(*lblGoldValue_, createAdminSpend_, btnCreateAdmin_);
  lblCreateAdminText_->SetText(
      LanguageManager::ToString(IsTeamFull() ? text::kTeamFull : text::kHire));
  lblCount_->SetText(
      fmt::format("{}/{}", Playerinfo::Instance().VideoAdminCount(), GameConfigs::VideoAdminCount));
  btnVideo_->SetInteractable(CanHireByVideo());
}

void AdministratorsView::AddAdmin(bool isVideo) {
  Playerinfo& player = Playerinfo::Instance();
  if (!isVideo && createAdminSpend_ > player.Gold()) return;
  const double price = isVideo ? 0 : createAdminSpend_;
  PlaySoundManager::Play(sound::kHireAdmin);
  createAdmin_ = ShownActor().AddAdministrators(price, isVideo, layer_);
  // Gold is taken once the manager exists, so a hire that returns null costs nothing.
  if (createAdmin_ && !isVideo) {
    player.AddGold(-price);
    SDKManager::LogAdjust(AJPoint::Hiremanager);
  }
  Guides().CloseGuide(kLessons[actorType_].hire, true);
  Guides().StartGuide(kLessons[actorType_].use_skill, false);
  // Runs after the guides have changed, because ShowHiring reads the hiring lesson's state to set
  // the next price.
  InitData();
}

void AdministratorsView::OnGoldChange() {
  const bool affordable = ShowGoldPrice(*lblGoldValue_, createAdminSpend_, btnCreateAdmin_);
  // The lesson below belongs to the mine, so the lift and the storehouse stop after updating the
  // price.
  if (actorType_ != ActorType::MiningArea) return;
  if (affordable) {
    Guides().StartGuide(Guide::kHireManager, false);
  } else {
    Guides().CloseGuide(Guide::kHireManager, true);
  }
}

void AdministratorsView::OnGameTimer() {
  idle_->RefreshTimers();
  if (workItemData_) workItem_->OnGameTime();
}

void AdministratorsView::OnBtnCreateAdminClick() {
  PlaySoundManager::PlayButtonSound();
  AddAdmin(false);
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_1);
}

void AdministratorsView::OnBtnVideoClick() {
  if (!CanHireByVideo()) return;
  PlaySoundManager::PlayButtonSound();
  SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::VideoAdmin, *btnVideo_);
}

}  // namespace deepworks

/*
 * Builds the level-up button and the manager's post of a top panel and keeps them current through
 * events, leaving the rest to four methods of the derived panel. OnCreate fixes the order: the
 * children are found first, then the listeners are added, and the first refresh comes last, so
 * that handlers find their pointers set. Level and manager events for another workplace are
 * dropped.
 */
#include "production/scene/group_top_base.h"

#include "economy/administrators.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/haulers.h"
#include "production/scene/level_button.h"
#include "production/scene/manager_post.h"
#include "production/scene/site_ports.h"

namespace deepworks {
namespace {

constexpr Color kResting{1.0f / 3, 1.0f / 3, 1.0f / 3, 1};
constexpr Color kVacant{1, 1, 1, 0.5f};

}  // namespace

// The actor is looked up on each call and not kept, so it is the one of the current site.
Hauler& GroupTopBase::Data() const { return *GameTools::GetNowActor<Hauler>(actotType_); }

void GroupTopBase::DoReward(ActorType type) {
  // The type is not compared with the panel's own, so the caller has to pick the right panel.
  if (type != ActorType::MiningArea) post_->DoReward();
}

void GroupTopBase::RefreshAdminColor() {
  const Administrators* const manager = post_->Manager();
  // The null test comes first because a vacant post has no manager to ask about a cooldown.
  picAdmin_->SetColor(!manager ? kVacant : manager->IsCD() ? kResting : kWhite);
}

void GroupTopBase::OnCreate() {
  btnLevelUp_ = &Child("btnLevelUp").Add<LevelButton>(Place());
  post_ = &Owner().Add<ManagerPost>(Place(), "btnAdmin/picAdminBg");
  picAdmin_ = Child<Image>("btnAdmin");
  InitView();

  Listen(Child<Button>("btnAdmin")->Clicked(), &GroupTopBase::OnBtnAdminClick);
  Listen(post_->SkillStarted(), &GroupTopBase::RefreshAdminColor);
  Listen(EventNameList::OnLevelUp, &GroupTopBase::OnLevelUp);
  Listen(EventNameList::OnGoldChange, &GroupTopBase::OnGoldChange);
  Listen(EventNameList::OnNowAdminChange, &GroupTopBase::OnNowAdminChange);
  Listen(EventNameList::OnSaveData_Bool, &GroupTopBase::OnSaveData_Bool);
  RegisterEvent();

  btnLevelUp_->Owner().SetActive(PlayerPrefsTools::GetBool(GuideGameState::IsMinerLevelTen()));
  // A manager may be in place before the panel is created, so the handler is called by hand. It
  // needs InitView to have run, as FollowManager uses what that finds.
  OnNowAdminChange(Place());
  RefeshView();
}

void GroupTopBase::OnBtnAdminClick() { Port<SiteScreens>::Get().OpenManagers(Place()); }

void GroupTopBase::OnLevelUp(ActorType type) {
  if (type == actotType_) btnLevelUp_->ShowLevel();
}

void GroupTopBase::OnGoldChange() { btnLevelUp_->ShowArrows(); }

void GroupTopBase::OnNowAdminChange(const Workplace& place) {
  if (place != Place()) return;
  RefreshAdminColor();
  FollowManager(post_->Manager() != nullptr);
}

void GroupTopBase::OnSaveData_Bool(const std::string& key) {
  if (key == GuideGameState::IsMinerLevelTen()) btnLevelUp_->Owner().SetActive(true);
}

}  // namespace deepworks

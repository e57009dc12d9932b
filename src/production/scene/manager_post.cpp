/*
 * Shows one workplace's manager and skill, and passes taps on to them. The manager object holds
 * the skill's times; this class keeps no copy and reads them again on each GameTimer event.
 * ShowManager handles a change of manager or of a flag and ends in ShowSkill, which redraws only
 * the skill. A skill starts either from a tap or from DoReward, which the owner calls once a video
 * has paid out.
 */
#include "production/scene/manager_post.h"

#include "data/progress_modules.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "economy/skill_icon.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/guide_game_state.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/widgets/order_in_view.h"
#include "production/actors/actor.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

using VOQPoints::ADTrigger;

constexpr Color kCoolingText = Rgba(0x969696FF);
// Unlike the lift's and the storehouse's, the layers' video does not follow the remote settings.
constexpr int kLayerVideoOpenLayer = 5;
// Each manager breathes this much of a breath after the one above.
constexpr float kPhasePerLayer = 0.37f;

// What differs between the three actors' skills.
struct SkillRules {
  ADTrigger video;
  Guide lesson;
  std::string_view funnel_mark;
};

// An actor that is neither a layer nor the lift gets the storehouse's rules.
constexpr SkillRules RulesOf(ActorType actor) {
  if (actor == ActorType::MiningArea) {
    return {ADTrigger::MineAdminCD, Guide::kUseDiggerSkill, "New_11"};
  }
  if (actor == ActorType::ElevatorWorker) {
    return {ADTrigger::ElevatorAdminCD, Guide::kUseLiftSkill, "New_13"};
  }
  return {ADTrigger::WarehouseAdminCD, Guide::kUseStorehouseSkill, "New_15"};
}

}  // namespace

Administrators* ManagerPost::Manager() const {
  return GameTools::GetNowActor(place_.actor)->AdminAt(place_.layer);
}

void ManagerPost::DoReward() {
  Administrators* const manager = Manager();
  if (!manager) return;
  // OnUseSkill can refuse, so the cooldown is cleared first. Unlike a tap, this path emits no
  // SkillStarted and completes no lesson.
  manager->SetSkillCD(0);
  manager->OnUseSkill();
  ShowSkill();
}

void ManagerPost::OnCreate() {
  btnAdmin_ = &Child("btnAdmin");
  picAdminBg_ = &Child(seat_path_);
  adminSkeleton_ = &btnAdmin_->First<SkeletonOrderInView>();
  btnUseSkill_ = Child<Button>("btnUseSkill");
  picSkillIcon_ = Child<Image>("btnUseSkill/picSkillIcon");
  lblSkillTime_ = Child<Label>("lblSkillTime");
  objAdminEffect_ = &Child("objAdminEffect");
  btnVideo_ = Child<Button>("btnVideo");
  if (IsLayer()) {
    // Layer 2 gets a phase of 0.74 and layer 3 one of 1.11. The lift and the storehouse keep the
    // phase they have.
    btnAdmin_->First<Skeleton>().SetPhase(kPhasePerLayer * static_cast<float>(place_.layer));
  }

  Listen(btnUseSkill_->Clicked(), &ManagerPost::OnBtnUseSkillClick);
  Listen(btnVideo_->Clicked(), &ManagerPost::OnBtnVideoClick);
  Listen(EventNameList::GameTimer, &ManagerPost::ShowSkill);
  Listen(EventNameList::OnNowAdminChange, &ManagerPost::OnNowAdminChange);
  Listen(EventNameList::OnSaveData_Bool, &ManagerPost::OnSaveData_Bool);
  // ShowManager writes through the pointers found above, so it comes last.
  ShowManager();
}

void ManagerPost::OnBtnUseSkillClick() {
  Administrators* const manager = Manager();
  // With no manager, or when the skill refuses to start, the tap has no effect: no sound, no
  // signal, and the lesson stays open.
  if (!manager || !manager->OnUseSkill()) return;
  PlaySoundManager::Play(sound::kUseAdminSkill);
  ShowSkill();
  skill_started_.Emit();

  const SkillRules rules = RulesOf(place_.actor);
  Guides().CloseGuide(rules.lesson, /*is_complete=*/true);
  RidorSdkUtil::LogOnce(rules.funnel_mark);
}

void ManagerPost::OnBtnVideoClick() {
  PlaySoundManager::PlayButtonSound();
  // The layers share one ad trigger, so the layer number goes along to tell the rows apart. The
  // lift and the storehouse have a trigger each and send none.
  SDKManager::Instance->ShowRewardAd(RulesOf(place_.actor).video, *btnVideo_,
                                     IsLayer() ? std::optional(place_.layer) : std::nullopt);
}

void ManagerPost::OnNowAdminChange(const Workplace& place) {
  if (place == place_) ShowManager();
}

void ManagerPost::OnSaveData_Bool(const std::string& key) {
  // The first flag brings the post into view, the second makes the video available.
  if (key == GuideGameState::IsMinerLevelFive() || key == VideoFlag()) ShowManager();
}

void ManagerPost::ShowManager() {
  const Administrators* const manager = Manager();
  const bool can_hire = PlayerPrefsTools::GetBool(GuideGameState::IsMinerLevelFive());
  // Until the flag is set the whole post is hidden. After that either the seat shows, when there
  // is no manager, or the figure does.
  btnAdmin_->SetActive(can_hire);
  picAdminBg_->SetActive(can_hire && !manager);
  adminSkeleton_->Owner().SetActive(manager != nullptr);
  if (manager) {
    const AdministratorsDataItem& row = *manager->AdministratorsTemp();
    adminSkeleton_->OnChangeSkin(row.Data.SkeletonSkin);
    picSkillIcon_->SetSprite(SkillIcon(place_.actor, row.SkillType));
  }
  ShowSkill();
}

void ManagerPost::ShowSkill() {
  // Without a manager everything here is hidden. If a skill is both running and cooling, the
  // running time wins, in text and in colour.
  const Administrators* const manager = Manager();
  const bool running = manager && manager->IsUseSkill();
  const bool cooling = manager && manager->IsCD();
  btnUseSkill_->Owner().SetActive(manager && manager->IsCanUseSkill());
  objAdminEffect_->SetActive(running);
  btnVideo_->Owner().SetActive(cooling && OffersVideo());
  lblSkillTime_->Owner().SetActive(running || cooling);
  // Past this line one of the two holds, so the manager is not null.
  if (!running && !cooling) return;
  lblSkillTime_->SetText(
      GameTools::TimeToString(running ? manager->SkillTime() : manager->SkillCD()));
  lblSkillTime_->SetColor(running ? kWhite : kCoolingText);
}

std::string ManagerPost::VideoFlag() const {
  return GuideGameState::GetOpenMinerLayerKey(
      IsLayer() ? kLayerVideoOpenLayer : GameConfigs::Instance().RefreshAdminCDOpenMineLayer);
}

// Of the layers, only the deepest has the video.
bool ManagerPost::OffersVideo() const {
  // Once a deeper layer opens, the former deepest one loses its video at the next ShowSkill.
  if (IsLayer() && place_.layer != GameTools::GetNowMine()->NowLayerCount()) return false;
  return PlayerPrefsTools::GetBool(VideoFlag());
}

}  // namespace deepworks

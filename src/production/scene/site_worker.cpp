#include "production/scene/site_worker.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "data/fixed_ids.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/player_info.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "framework/widgets/order_in_view.h"

namespace deepworks {
namespace {

// The scale at which a figure has its own size.
constexpr float kFigureScale = 26;

// For each rank behind the first: how far back and up the figure stands, how much smaller and how
// much dimmer it is drawn.
constexpr float kRankBack = 26;
constexpr float kRankRise = 14;
constexpr float kRankShrink = 0.05f;
constexpr float kRankDim = 0.07f;
// Further ranks stand where this one does, so that a long crew still fits its cave.
constexpr int kDeepestRank = 4;

}  // namespace

void SiteWorker::SetIsWorker(bool working) {
  if (working && !isWorker_) {
    hop_->ResetToBeginning();
    hop_->PlayForward();
  }
  isWorker_ = working;
  OnWorkChange(working);
}

void SiteWorker::SetIsAutoWorker(bool automatic) {
  isAutoWorker_ = automatic;
  if (automatic) SetIsWorker(true);
}

void SiteWorker::StopWork() {
  SetIsAutoWorker(false);
  SetIsWorker(false);
}

void SiteWorker::StandInRank(int rank) {
  const auto behind = static_cast<float>(std::min(rank, kDeepestRank));
  depth_ = 1 - (kRankShrink * behind);
  Figure().SetLocalPosition({-kRankBack * behind, kRankRise * behind});
  const float light = 1 - (kRankDim * behind);
  Figure().At<Skeleton>().SetColor({light, light, light, 1});
  Face(Figure().Scale().x < 0 ? Facing::kLeft : Facing::kRight);
}

int SiteWorker::StarterCard(ActorType actor) { return kStarterCards[static_cast<int>(actor)]; }

const RoleCard_Item& SiteWorker::Look() const { return roleData_->DataTemp()->Data; }

void SiteWorker::Wear(std::string_view suffix) {
  Figure().At<Skeleton>().SetSkin(Look().SkeletonSkin + std::string(suffix));
}

void SiteWorker::Play(std::string_view animation, float time_scale) {
  skeleton_->OnPlay(animation, time_scale);
}

void SiteWorker::Face(Facing side) {
  const float size = kFigureScale * depth_;
  Figure().SetScale({side == Facing::kLeft ? -size : size, size});
}

Node& SiteWorker::Figure() const { return skeleton_->Owner(); }

float SiteWorker::WalkRate() const {
  return RunningSkill(Manager(), SkillType::MoveSpeed).value_or(1);
}

// A worker is anchored at its parent's pivot, so this is also its local position.
bool SiteWorker::Walk(Vec2 target, float step, float tolerance) {
  const Vec2 position = MoveTowards(Owner().AnchoredPosition(), target, step);
  Owner().SetAnchoredPosition(position);
  return glm::distance(position, target) <= tolerance;
}

bool SiteWorker::Work(Chore& chore, bool show_bar) {
  chore.workingTime += kFrameTime;
  sldValue_->Owner().SetActive(show_bar);
  if (show_bar) sldValue_->SetValue(chore.workingTime / chore.allTime);
  // A time that is not a number, as for a worker without any ability, counts as none.
  return !(chore.workingTime < chore.allTime);
}

void SiteWorker::HideBar() { sldValue_->Owner().SetActive(false); }

void SiteWorker::OnCreate() {
  skeleton_ = &Owner().First<SkeletonOrderInView>();
  sldValue_ = Child<Slider>("Slider");
  hop_ = &Owner().At<Tween>();
  PicLight_ = &Figure().At("PicLight");

  Playerinfo& player = Playerinfo::Instance();
  RoleCard* const* const in_use = player.DicNowSelectCard.Find(actor_);
  roleData_ = in_use ? *in_use : player.GetRoleCard(StarterCard(actor_));
  Listen(EventNameList::OnSelectRoleCard, &SiteWorker::OnSelectRoleCard);

  HideBar();
  InitView();
}

void SiteWorker::OnSelectRoleCard(RoleCard* card) {
  if (card->DataTemp()->ActorType != actor_) return;
  roleData_ = card;
  OnLookChange();
}

}  // namespace deepworks

/*
 * Runs the row of one layer between its Miner, which holds the level and the stock, and the nodes
 * that show them. InitView finds the nodes; RefreshItem then binds the Miner, which nearly every
 * other method reads, so it has to come before them. After that the row lives on events: many
 * carry a layer or a workplace, and the row ignores those of other rows. AddWorker runs as a
 * routine over several frames, so the crew, the manager and the visibility can change while it
 * waits.
 */
#include "production/scene/mine_item.h"

#include <fmt/core.h>

#include <array>

#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/tweens/ui_tweener.h"
#include "production/actors/miner.h"
#include "production/scene/goods_effect.h"
#include "production/scene/guided_taps.h"
#include "production/scene/level_button.h"
#include "production/scene/manager_post.h"
#include "production/scene/site_ports.h"
#include "services/ridor_sdk_util.h"

namespace deepworks {
namespace {

constexpr std::array kBandLevels = {1, 10, 50, 100, 150, 200, 400, 600};
// The funnel marks the first visit to this layer's level-up screen.
constexpr int kMarkedLayer = 2;

// A ground is two pictures, the second a child of the first.
void ShowGround(Node& ground, int band) {
  // Both pictures follow the band: band 3 loads CJ_caodi03 and CJ_caodi_3.
  const auto load = [](const std::string& name) {
    return ResourceManager::LoadTextureByMainland(name);
  };
  ground.At<Image>().SetSprite(load(fmt::format("CJ_caodi0{}", band)));
  ground.At<Image>("picBgTop").SetSprite(load(fmt::format("CJ_caodi_{}", band)));
}

}  // namespace

int LevelBandOf(int level) {
  // Counts the thresholds at or below the level, which needs the table in ascending order. Level 9
  // gives 1, level 10 gives 2, and 600 or more gives 8.
  return static_cast<int>(std::ranges::upper_bound(kBandLevels, level) - kBandLevels.begin());
}

void MineItem::RefreshItem(deepworks::Miner& miner) {
  // Place() reads miner_, so it is set first. The LevelButton is added before ListenToLayer,
  // because the row's own click handler counts on the level-up screen being open already.
  miner_ = &miner;
  btnLevelUp_ = &Child("btnLevelUp").Add<LevelButton>(Place());
  post_ = &Child("GroupAdmin").Add<ManagerPost>(Place(), "btnAdmin/btnAdminbg");
  ListenToLayer();

  Child<Label>("GroupElevator/GroupLayer/picBg/lblLayer")->SetText(std::to_string(miner.Layer()));
  picBoxImage_->SetSprite(ResourceManager::LoadTextureByMine("goods_crate"));
  ShowStock();
  OnLevelUp();

  Node& farm = Instantiate(
      ResourceManager::LoadItemByMine(fmt::format("GroupFarm{}", miner.Layer())), *famePoint_);
  farm.SetAnchoredPosition({0, 0});
  farm_tweens_ = farm.Collect<Tween>();

  StartRoutine(AddWorker(miner.GetNowLevelDataTemp()->Data.WorkerCount));
  FollowManager();
}

void MineItem::StopWork() {
  // The routines end first, or an AddWorker still waiting could set a digger to work again after
  // the crew has stopped.
  StopRoutines();
  listWorker_.StopWork();
}

void MineItem::RefreshItemMine() { btnLevelUp_->ShowArrows(); }

// Drawing stops at a node without opacity. The figures and the decoration are hidden as well, which
// spares their animation.
void MineItem::OnRender(bool on) {
  // A call that changes nothing returns here, so diggers added later get their visibility from
  // AddWorker instead.
  if (std::exchange(isRender_, on) == on) return;
  Owner().SetOpacity(on ? 1 : 0);
  famePoint_->SetActive(on);
  for (WorkerItem* digger : listWorker_) digger->OnRender(on);
}

void MineItem::DoReward(int layer) {
  if (layer == miner_->Layer()) post_->DoReward();
}

void MineItem::PlayBoxRotationAni(bool loading) {
  twnRotation_->Play(loading);
  ShowGoodsEffect(*effectCumulative_, loading);
}

void MineItem::InitView() {
  startPoint_ = &Child("GroupPoint/StartPoint");
  minePoint_ = &Child("GroupPoint/MinePoint");
  famePoint_ = &Child("FarmPoint");
  picElevatorEnd = &Child("GroupElevator/picElevatorEnd");
  lblGoldValue_ = Child<Label>("GroupCumulativeMine/lblGoldValue");
  picBox_ = Child<Image>("GroupCumulativeMine/picBox");
  twnRotation_ = Child<UITweener>("GroupCumulativeMine/picBox");
  picBoxImage_ = Child<Image>("GroupCumulativeMine/picBox/picBoxImage");
  effectCumulative_ = Child<Particles>("GroupCumulativeMine/picBox/EF_SG_01");
}

void MineItem::ListenToLayer() {
  Listen(Child<Button>("GroupPoint/btnWork")->Clicked(), &MineItem::OnBtnWorkClick);
  Listen(Child<Button>("btnLevelUp")->Clicked(), &MineItem::OnBtnLevelUpClick);
  Listen(Child<Button>("GroupAdmin/btnAdmin")->Clicked(), &MineItem::OnBtnAdminClick);
  Listen(EventNameList::MinerWorkComplete, &MineItem::OnMinerWorkComplete);
  Listen(EventNameList::OnNowAdminChange, &MineItem::OnNowAdminChange);
  Listen(EventNameList::OnMineLevelUp, &MineItem::OnMineLevelUp);
  Listen(EventNameList::OnSaveData_Bool, &MineItem::OnSaveData_Bool);
  Listen(EventNameList::OnPlayFarmTween, &MineItem::OnPlayFarmTween);
}

void MineItem::OnBtnWorkClick() {
  StartRoutine(listWorker_.OnTap());
  kDiggerLessons.Complete();
}

// The button has opened the level-up screen by now, into which the guide points.
void MineItem::OnBtnLevelUpClick() {
  Guides().StartPair(Guide::kLevelUp, Guide::kLevelUpAgain, /*is_start=*/false);
  if (miner_->Layer() == kMarkedLayer) RidorSdkUtil::LogOnce("New_19");
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_4);
}

void MineItem::OnBtnAdminClick() {
  PlaySoundManager::PlayButtonSound();
  Port<SiteScreens>::Get().OpenManagers(Place());
  Guides().StartGuide(Guide::kHireManager, /*is_start=*/false);
}

void MineItem::OnMinerWorkComplete(int layer) {
  if (layer != miner_->Layer()) return;
  ShowStock();
  // A hidden row skips the box's animation, but its stock has been updated above and is right when
  // it shows again.
  if (isRender_) picBoxImage_->Owner().At<UITweener>().Replay();
}

void MineItem::OnNowAdminChange(const Workplace& place) {
  if (place == Place()) FollowManager();
}

void MineItem::OnMineLevelUp(int layer) {
  if (layer != miner_->Layer()) return;
  // The LevelButton does not hear of level changes, so the row tells it. AddWorker then grows the
  // crew to the new level's count.
  btnLevelUp_->ShowLevel();
  OnLevelUp();
  StartRoutine(AddWorker(miner_->GetNowLevelDataTemp()->Data.WorkerCount));
}

void MineItem::OnSaveData_Bool(const std::string& key) {
  if (key != GuideGameState::IsMinerLevelFive()) return;
  Guides().StartGuide(Guide::kHireManager, /*is_start=*/true);
}

void MineItem::OnPlayFarmTween(const DigActivity& activity) {
  if (activity.layer != miner_->Layer()) return;
  for (Tween* tween : farm_tweens_) tween->SetEnabled(activity.working);
}

Workplace MineItem::Place() const { return {ActorType::MiningArea, miner_->Layer()}; }

Routine MineItem::AddWorker(int count) {
  // Runs at binding and after each level-up, so most steps meet diggers that are already at work.
  listWorker_.Grow(count, "WorkerItem", *startPoint_, miner_->Layer());
  // The first digger stands at the face, and is drawn over those behind it.
  for (int index = listWorker_.Size() - 1; index >= 0; --index) {
    listWorker_[index].Owner().MoveToLast();
    listWorker_[index].StandInRank(index);
  }
  // New diggers take on the row's present visibility, as OnRender will not reach them until it
  // changes.
  for (WorkerItem* digger : listWorker_) digger->OnRender(isRender_);
  co_await NextFrame();

  // The size is read on each pass, since the crew may grow during the waits below.
  for (int index = 0; index < listWorker_.Size(); ++index) {
    WorkerItem& digger = listWorker_[index];
    // One that was told to work before it had a lane must still get one.
    if (digger.IsWorker() && digger.IsPlaced()) continue;
    // Each walks its own lane, the whole way from the start to its own spot at the face.
    const int nowAddPos = index * Crew<WorkerItem>::kLaneGap;
    // Start and end move aside by the same amount, which keeps the lanes parallel: digger 0 uses
    // the bare points, digger 2 is two lane gaps away.
    const Vec2 aside(nowAddPos, 0);
    digger.SetData(*miner_, startPoint_->LocalPosition() + aside,
                   minePoint_->LocalPosition() + aside, nowAddPos);
    co_await Crew<WorkerItem>::Interval();
    // The manager is looked up after the wait, so one who came or left meanwhile is taken into
    // account.
    digger.SetIsAutoWorker(miner_->NowWorkAdmin() != nullptr);
  }
}

void MineItem::FollowManager() {
  // Runs at binding and whenever this layer's manager changes; without a manager the second
  // argument is false.
  StartRoutine(listWorker_.OnWork(/*isAuto=*/true, miner_->NowWorkAdmin() != nullptr));
}

void MineItem::ShowStock() {
  lblGoldValue_->SetText(GameTools::GoldToString(miner_->CumulativeMine()));
  // The goods in the box are hidden at a stock of zero, while the label goes on showing the
  // amount.
  picBoxImage_->Owner().SetActive(miner_->CumulativeMine() > 0);
}

void MineItem::OnLevelUp() {
  Node& bottom = Child("picBgBottom");
  // This is settled only when the method runs, at binding and at a level-up of this layer. The
  // bottom ground keeps band 1 at any level.
  bottom.SetActive(miner_->Layer() == GameTools::GetNowMine()->NowLayerCount());
  ShowGround(bottom, 1);

  const int band = LevelBandOf(miner_->Level());
  // Below level 1 there is no band, and the box and the top ground keep the pictures they have.
  if (band == 0) return;
  picBox_->SetSprite(ResourceManager::LoadTexture(fmt::format("CJ1_XIANGZ0{}", band)));
  ShowGround(Child("picBgTop"), band);
}

}  // namespace deepworks

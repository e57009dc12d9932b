#include "screens/main/home/site_column.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/resource_manager.h"
#include "framework/widgets/camera_anchor.h"
#include "production/actors/mining_area.h"
#include "production/scene/group_elevator.h"
#include "production/scene/group_obs_item.h"
#include "production/scene/group_warehouse.h"
#include "production/scene/mine_item.h"
#include "screens/main/home/column_rules.h"

namespace deepworks {
namespace {

using column::kRowHeight;

constexpr Vec2 kFloorPosition{0, -600};
constexpr Vec2 kSkyPosition{33, -452};
constexpr int kSkyIndex = 5;
constexpr int kVolcanicMainland = 2;

constexpr float kRoomBelowRows = 200;
// The rules place the column for a viewport of this height. A taller one shows what it has more
// above the deepest layer, not below it.
constexpr float kPlannedViewport = 1780;
// Depths below the column's top: the highest of the surface's buttons and counters, and the ground
// line, which the lowest of them reach. The top bar's badges hang 40 units into the view, so a view
// whose top lies between the two shows some of those buttons half under the bar.
constexpr float kSurfaceClear = 480;
constexpr float kSurfaceHidden = 1100;
// How much of the ground that the planned view shows under the column a taller one may give up to
// show the whole surface.
constexpr float kMostLowered = 120;
// How much further down than the planned rest the planned view may go to hide the surface.
constexpr float kMostDeepened = 120;
// From the top of the last row to the top of the locked layer's panel.
constexpr float kLockedPanelDrop = 330;
constexpr float kScrollSeconds = 0.5f;
constexpr float kEffectSeconds = 1;

// The screens during which the arrows wait.
constexpr std::array<std::string_view, 2> kCheckViewList = {"LevelUpView", "ShopView"};

int OpenLayers() { return GameTools::GetNowMine()->NowLayerCount(); }

void AddScenery(const AssetRef<Template>& source, Node& content, Vec2 position, int index) {
  Node& scenery = Instantiate(source, content);
  scenery.SetAnchoredPosition(position);
  scenery.SetSiblingIndex(index);
}

}  // namespace

void SiteColumn::InitScene() {
  AddScenery(ResourceManager::LoadScenePrefabByMine("GroupTree"), *content_, Vec2(0), 0);
  AddScenery(ResourceManager::LoadScenePrefabByMainland("GroupFloor"), *content_, kFloorPosition,
             0);
  AddScenery(ResourceManager::LoadScenePrefabByMainland("GroupSky"), *content_, kSkyPosition,
             kSkyIndex);
}

void SiteColumn::RefreshMineItem() {
  const std::span<Miner> layers = GameTools::GetNowActor<MiningArea>()->ListMiner();
  groupMine_->SetSizeDelta(
      {groupMine_->SizeDelta().x, kRowHeight * static_cast<float>(layers.size()) + kRoomBelowRows});
  const auto locked = std::ranges::find_if_not(layers, &Miner::IsOpen);
  for (auto layer = layers.begin() + RowCount(); layer < locked; ++layer) AddRow(*layer);
  for (MineItem* row : listMine_) row->picElevatorEnd->SetActive(row == listMine_.back());
  if (locked != layers.end()) PlaceLockedPanel(*locked);

  // The content stretches with the viewport, so what is added to it is the way it can scroll.
  const int open_layers = OpenLayers();
  content_->SetSizeDelta({0, Raised(column::ScrollRange(open_layers))});
  if (Position() < Raised(column::AutoScrollLimit(open_layers))) {
    ScrollTo(Raised(column::RestPosition(open_layers)));
  }
}

float SiteColumn::Raised(float position) const {
  const float headroom = std::max(0.0F, content_->Parent()->Size().y - kPlannedViewport);
  const float raised = std::max(0.0F, position - headroom);
  if (raised <= kSurfaceClear || raised >= kSurfaceHidden) return raised;
  // The planned view has no ground to give up, but a view that stops just above the ground line
  // goes on to it, so that no worker or button of the surface stands half under the top bar.
  if (headroom == 0) return kSurfaceHidden - raised <= kMostDeepened ? kSurfaceHidden : raised;
  return raised - kSurfaceClear <= kMostLowered ? kSurfaceClear : kSurfaceHidden;
}

void SiteColumn::CheckRefreshMines() {
  isWaitingRefreshMineItem_ = !openedViewList_.empty();
  if (isWaitingRefreshMineItem_) return;
  arrow_refresh_.Stop();
  arrow_refresh_ = StartRoutine(RefreshMinesAsync());
}

void SiteColumn::CheckBtnDownAndUp() {
  const int layers = OpenLayers();
  const float bottom = column::BottomPosition(layers);
  btnUp_->SetActive(column::ShowsUpButton(Position(), layers));
  // The rules measure from their own bottom.
  btnDown_->SetActive(column::ShowsDownButton(Position() + bottom - Raised(bottom), layers));
}

MineItem* SiteColumn::GetMineItemByLayer(int layer) const {
  // The open layers are the first ones, and each has its row.
  return layer >= 1 && layer <= RowCount() ? listMine_[layer - 1] : nullptr;
}

void SiteColumn::MineADReward(int layer) {
  if (MineItem* const row = GetMineItemByLayer(layer)) row->DoReward(layer);
}

void SiteColumn::ShowObsEffect() {
  effect_end_.Stop();
  // It stays over the opened layer when the panel moves on to the next.
  objEffect_->SetAnchoredPosition(groupObs->Owner().AnchoredPosition());
  objEffect_->SetActive(false);
  objEffect_->SetActive(true);
  effect_end_ = StartRoutine(YiledCloseEffect());
}

void SiteColumn::StopWork() {
  groupElevator->StopWork();
  groupWarehouse->StopWork();
  for (MineItem* row : listMine_) row->StopWork();
}

void SiteColumn::InitView() {
  scroll_ = Child<ScrollView>("");
  content_ = &scroll_->Content();
  groupMine_ = &content_->At("GroupMine");
  groupObs = &groupMine_->At<GroupObsItem>("GroupObs");
  objEffect_ = &groupMine_->At("ObjEffect");
  groupElevator = &content_->At<GroupElevator>("GroupTop/GroupElevator");
  groupWarehouse = &content_->At<GroupWarehouse>("GroupTop/GroupWarehouse");
  btnUp_ = &Child("../GroupButton/btnUp");
  btnDown_ = &Child("../GroupButton/btnDown");
  content_->At("picBg/EF_huoshan01").SetActive(GameTools::NowMainlandId() == kVolcanicMainland);
}

void SiteColumn::RegisterEvent() {
  Listen(btnUp_->At<Button>().Clicked(), &SiteColumn::OnBtnUpClick);
  Listen(btnDown_->At<Button>().Clicked(), &SiteColumn::OnBtnDownClick);
  Listen(EventNameList::OnGoldChange, &SiteColumn::CheckRefreshMines);
  Listen(EventNameList::OnViewOpen, &SiteColumn::OnViewOpenEvent);
  Listen(EventNameList::OnViewClose, &SiteColumn::OnViewCloseEvent);
}

void SiteColumn::OnFrame() {
  for (MineItem* row : listMine_) row->ManagerUpdate();
  groupElevator->ManagerUpdate();
  groupWarehouse->ManagerUpdate();
}

void SiteColumn::OnLateFrame() {
  const std::optional<float> before = std::exchange(contentPos_, Position());
  if (!before || before == contentPos_) return;
  CheckBtnDownAndUp();
  OnMInerRender();
}

void SiteColumn::AddRow(Miner& layer) {
  auto& row = Instantiate<MineItem>(ResourceManager::LoadItem("MineItem"), *groupMine_);
  row.Owner().SetSizeDelta({0, kRowHeight});
  row.Owner().SetAnchoredPosition({0, -kRowHeight * static_cast<float>(RowCount())});
  listMine_.push_back(&row);
  row.RefreshItem(layer);
}

void SiteColumn::PlaceLockedPanel(const Miner& layer) {
  // Layers after the first come with the diggers' tenth level.
  if (layer.Layer() > 1 && !PlayerPrefsTools::GetBool(GuideGameState::IsMinerLevelTen())) return;
  const Vec2 position =
      listMine_.empty() ? Vec2(0)
                        : listMine_.back()->Owner().AnchoredPosition() - Vec2(0, kLockedPanelDrop);
  groupObs->OnOpen(*GetDataModule<MineLayerInfoDataModule>()->GetDataByLayer(layer.Layer()));
  groupObs->Owner().SetAnchoredPosition(position);
}

int SiteColumn::NearestRow() const {
  const float middle = CameraAnchor::Instance->center->WorldPosition().y;
  const auto distance = [&](int row) {
    return std::abs(listMine_[row]->Owner().WorldPosition().y - middle);
  };
  int nearest = 0;
  while (nearest + 1 < RowCount() && distance(nearest + 1) < distance(nearest)) ++nearest;
  return nearest;
}

void SiteColumn::OnMInerRender() {
  const column::RowRange drawn = column::DrawnRows(NearestRow(), RowCount());
  for (int row = 0; row < RowCount(); ++row) listMine_[row]->OnRender(drawn.Contains(row));
}

void SiteColumn::ScrollTo(float position) { scroll_->ScrollTo({0, position}, kScrollSeconds); }

void SiteColumn::OnBtnUpClick() {
  PlaySoundManager::PlayButtonSound();
  ScrollTo(0);
}

void SiteColumn::OnBtnDownClick() {
  PlaySoundManager::PlayButtonSound();
  ScrollTo(Raised(column::BottomPosition(OpenLayers())));
}

void SiteColumn::OnViewOpenEvent(const std::string& view) {
  if (std::ranges::count(kCheckViewList, view) > 0) openedViewList_.insert(view);
}

void SiteColumn::OnViewCloseEvent(const std::string& view) {
  if (openedViewList_.erase(view) > 0 && isWaitingRefreshMineItem_) CheckRefreshMines();
}

Routine SiteColumn::RefreshMinesAsync() {
  const int nearest = NearestRow();
  for (int offset = 0; nearest - offset >= 0 || nearest + offset < RowCount(); ++offset) {
    co_await NextFrame();
    if (nearest - offset >= 0) {
      RefreshMinesItem(nearest - offset);
      co_await NextFrame();
    }
    if (offset > 0) RefreshMinesItem(nearest + offset);
  }
}

void SiteColumn::RefreshMinesItem(int index) {
  if (index >= 0 && index < RowCount()) listMine_[index]->RefreshItemMine();
}

Routine SiteColumn::YiledCloseEffect() {
  co_await Seconds(kEffectSeconds);
  objEffect_->SetActive(false);
}

}  // namespace deepworks

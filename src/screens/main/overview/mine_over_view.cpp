/*
 * Collects level, output and manager of each workplace when the view opens and shows them as rows
 * with a total per section. Opening runs InitData, which fills the lift and storehouse rows, then
 * the list of open layers, and finally calls the timer handler once. From then on each tick
 * redraws only the skills and decides whether the common button can be pressed; levels and outputs
 * stay as they were until the next opening.
 */
#include "screens/main/overview/mine_over_view.h"

#include <algorithm>

#include "economy/numerical_formula.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/views/rows.h"
#include "generated/text_ids.h"
#include "production/actors/mining_area.h"
#include "services/ridor_sdk_util.h"

namespace deepworks {
namespace {

// The level is read first because the output is computed from it. The braces fill MineOverItemData
// by position, so reordering its fields would mix up the values here. Workplaces without layers
// use the default layer 1.
MineOverItemData Describe(ActorType type, int layer = 1) {
  const Actor& actor = *GameTools::GetNowActor(type);
  const int level = actor.LevelAt(layer);
  return {actor.AdminAt(layer), type, NumericalFormula::GetAllWorkerAbility(type, layer, level),
          layer, level};
}

void ShowOutput(Label& label, double output) {
  label.SetText(LanguageManager::Fill(text::kPerSecond, GameTools::GoldToString(output)));
}

// One description feeds both the row and the section's heading, so the two figures cannot differ.
void ShowHauler(ActorType type, MineOverItem& row, Label& output) {
  const MineOverItemData data = Describe(type);
  row.RefreshItem(data);
  ShowOutput(output, data.allWorkerAbility);
}

}  // namespace

float ShareOfOutput(double output, double total) {
  // The division is done in double and narrowed afterwards: 1e40 of 4e40 gives 0.25, while as
  // floats both would be infinite and the result not a number. The test also avoids dividing 0 by
  // 0 on a site without output.
  return total > 0 ? static_cast<float>(output / total) : 0;
}

void MineOverView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &MineOverView::OnGameTimer);
  InitData();
}

void MineOverView::InitView() {
  const Node& content = Child("GroupBackGround/Scroll View/Viewport/Content");
  Mine_ = &content.At("Mine");
  Node& elevator = content.At("Elevator");
  Node& warehouse = content.At("Warehouse");

  // The three sections are built alike, so one relative path finds the output label in each.
  constexpr std::string_view kOutput = "GroupAllWorkerAbility/AllWorkerAbility/lblValue";
  lblMineAllWorkerAbility_ = &Mine_->At<Label>(kOutput);
  lblElevatorAllWorkerAbility_ = &elevator.At<Label>(kOutput);
  lblWarehouseAllWorkerAbility_ = &warehouse.At<Label>(kOutput);
  btnUseAllSkill_ = Child<Button>("GroupBackGround/GroupBottom/btnUseSkill");
  btnClose_ = Child<Button>("picMask");

  const AssetRef<Template> row = ResourceManager::LoadItem("MineOverItem");
  // These two rows exist once and are made here, before any opening, so InitData can dereference
  // them. The rows of the layers are left to ShowRows, as their number varies.
  elevatorItem_ = &Instantiate<MineOverItem>(row, elevator);
  warehouseItem_ = &Instantiate<MineOverItem>(row, warehouse);
}

void MineOverView::RegisterEvent() {
  Listen(btnUseAllSkill_->Clicked(), &MineOverView::OnBtnUseAllSkillClick);
  Listen(btnClose_->Clicked(), &ViewBase::OnBtnCloseClick);
}

void MineOverView::InitData() {
  ShowHauler(ActorType::ElevatorWorker, *elevatorItem_, *lblElevatorAllWorkerAbility_);
  ShowHauler(ActorType::WarehouseWorker, *warehouseItem_, *lblWarehouseAllWorkerAbility_);
  // The view is filled anew at each opening; without the clearing, every layer would be listed
  // again.
  listData_.clear();
  for (const Miner& layer : GameTools::GetNowActor<MiningArea>()->ListMiner()) {
    if (layer.IsOpen()) listData_.push_back(Describe(ActorType::MiningArea, layer.Layer()));
  }
  RefreshList();
  // Sets the state of the button at once instead of leaving it stale until the next tick.
  OnGameTimer();
}

// The total has to be complete before any row is drawn, as each share is measured against it.
// Layers with 10 and 30 give a total of 40 and shares of 25.00% and 75.00%.
void MineOverView::RefreshList() {
  double total = 0;
  for (const MineOverItemData& layer : listData_) total += layer.allWorkerAbility;
  ShowRows(listItem_, *Mine_, listData_, [total](MineOverItem& row, const MineOverItemData& layer) {
    row.RefreshItem(layer);
    row.RefreshProgress(ShareOfOutput(layer.allWorkerAbility, total));
  });
  ShowOutput(*lblMineAllWorkerAbility_, total);
}

std::vector<MineOverItem*> MineOverView::Rows() const {
  // A copy, so that adding the lift and the storehouse does not put them into listItem_, which
  // holds layers alone.
  std::vector<MineOverItem*> rows = listItem_;
  rows.insert(rows.end(), {elevatorItem_, warehouseItem_});
  return rows;
}

void MineOverView::OnGameTimer() {
  const std::vector<MineOverItem*> rows = Rows();
  for (MineOverItem* row : rows) row->RefreshInfo();
  // One usable skill is enough to enable the button. Rows without a manager answer false.
  btnUseAllSkill_->SetInteractable(std::ranges::any_of(rows, &MineOverItem::CanUseSkill));
}

void MineOverView::OnBtnUseAllSkillClick() {
  PlaySoundManager::Play(sound::kUseAllAdminSkill);
  for (MineOverItem* row : Rows()) row->UseSkill();
  // Blocks a second press right away; the next tick enables the button again if some skill can
  // still be used.
  btnUseAllSkill_->SetInteractable(false);
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_9);
}

}  // namespace deepworks

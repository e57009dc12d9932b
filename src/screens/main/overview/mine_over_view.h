// The site overview: every workplace of the current site with its output and its manager, and a
// button that starts all their skills. The figures are those of the moment it was opened.
#pragma once

#include <vector>

#include "framework/views/view_base.h"
#include "screens/main/overview/mine_over_item.h"

namespace deepworks {

// Outputs outgrow a float, so only the quotient becomes one. 0 when the total is 0.
float ShareOfOutput(double output, double total);

class MineOverView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

 private:
  void InitView() override;
  void RegisterEvent() override;

  void InitData();
  void RefreshList();
  // The layers from the top down, then the lift and the storehouse.
  std::vector<MineOverItem*> Rows() const;

  void OnGameTimer();
  void OnBtnUseAllSkillClick();

  Label* lblMineAllWorkerAbility_ = nullptr;
  Label* lblWarehouseAllWorkerAbility_ = nullptr;
  Label* lblElevatorAllWorkerAbility_ = nullptr;
  Button* btnUseAllSkill_ = nullptr;
  Button* btnClose_ = nullptr;
  Node* Mine_ = nullptr;
  MineOverItem* elevatorItem_ = nullptr;
  MineOverItem* warehouseItem_ = nullptr;
  std::vector<MineOverItemData> listData_;
  // A site never loses a layer, so all of these are shown.
  std::vector<MineOverItem*> listItem_;
};

}  // namespace deepworks

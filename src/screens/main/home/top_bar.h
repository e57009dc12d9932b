// The figures at the top of the main screen: gold, income, diamonds and the income multiple.
#pragma once

#include <array>

#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "framework/views/item_base.h"

namespace deepworks {

// One badge of the income multiple.
struct TopMultipleInfo {
  Node* obj = nullptr;
  Label* lblMultiple = nullptr;
  Label* lblTime = nullptr;
};

class TopBar : public ItemBase {
 public:
  void Refresh();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnGoldChange();
  Routine CountUp(double from);
  void ShowGold(double gold);
  void OnDiamondChange();
  void GameTimer();
  void RefreshMultiple();

  Label* lblGoldValue_ = nullptr;
  // What the counter shows, which trails the gold while it counts up.
  double shownGold_ = 0;
  // Where the count-up ends: the gold as it last changed.
  double countTo_ = 0;
  RoutineHandle countUp_;
  Label* lblDiamondValue_ = nullptr;
  Label* lblIdleGoldValue_ = nullptr;
  std::array<TopMultipleInfo, 2> multipleInfoArray_;
};

}  // namespace deepworks

// The figures at the top of the main screen: gold, income, diamonds and the income multiple.
#pragma once

#include <array>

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
  void OnDiamondChange();
  void GameTimer();
  void RefreshMultiple();

  Label* lblGoldValue_ = nullptr;
  Label* lblDiamondValue_ = nullptr;
  Label* lblIdleGoldValue_ = nullptr;
  std::array<TopMultipleInfo, 2> multipleInfoArray_;
};

}  // namespace deepworks

// The two kinds of row of the booster screen.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/item_base.h"

namespace deepworks {

// A multiple that is running, with its time left.
class StrengthenUseItem : public ItemBase {
 public:
  void RefreshItem(int type, int time);

 private:
  void InitView() override;
  void RegisterEvent() override {}

  Image* picIcon_ = nullptr;
  Label* lblTime_ = nullptr;
};

// A booster that the player owns, with its count and the button that asks to use one.
class StrengthenItem : public ItemBase {
 public:
  void RefreshItem(int itemID);

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnUseClick();

  int itemID_ = 0;
  Label* lblName_ = nullptr;
  Image* picIcon_ = nullptr;
  Label* lblCount_ = nullptr;
};

}  // namespace deepworks

// One site's row in the world map's prestige list.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/item_base.h"

namespace deepworks {

class MineDataItem;

class ResetGameItem : public ItemBase {
 public:
  // The site must outlive the row's use of it, because a pointer is kept and not a copy.
  void RefreshItem(const MineDataItem& site);

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnResetGameClick();

  Image* picIcon_ = nullptr;
  Label* lblName_ = nullptr;
  Label* lblMultiple_ = nullptr;
  Image* picGoldIcon_ = nullptr;
  Label* lblScendGold_ = nullptr;
  Label* lblResetCount_ = nullptr;
  Button* btnResetGold_ = nullptr;
  // Not owned, and null until the first RefreshItem; the click handler takes the site's id from
  // it.
  const MineDataItem* data_ = nullptr;
};

}  // namespace deepworks

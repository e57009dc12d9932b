// Covers the research tree until it has been opened, once and for all, for gold.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/views/item_base.h"

namespace deepworks {

class ResearchLock : public ItemBase {
 public:
  // Shows the lock unless it has been lifted, and whether it can be.
  void Refresh();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnUnlockSystemClick();

  Button* btnUnlock_ = nullptr;
  Label* lblPrice_ = nullptr;
};

}  // namespace deepworks

// Offers a site's next prestige: a fresh start, for stronger workers and diamonds. It is opened
// with the site's id and whether the main screen asked for it.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/view_base.h"

namespace deepworks {

class ResetGameDataItem;

class RestartGameView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;

 private:
  void InitView() override;
  void RegisterEvent() override;
  // On the map it opens over the prestige list, which keeps the gesture off.
  bool RestoresMapGesture() const override { return false; }

  void ShowOffer();
  bool CanPay() const;
  void OnGoldChange();
  void OnBtnRestartClick();

  Label* lblNowMultiple_ = nullptr;
  Label* lblNextMultiple_ = nullptr;
  Label* lblTitle_ = nullptr;
  Label* lblName_ = nullptr;
  Label* lblDiamond_ = nullptr;
  Image* picSite_ = nullptr;
  Button* btnRestartGame_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  std::vector<Image*> goldIcons_;
  Button* btnClose_ = nullptr;
  Node* objResstartInfo_ = nullptr;
  Node* objNone_ = nullptr;

  const ResetGameDataItem* data_ = nullptr;
  // The step on offer. There is none at the end of the ladder, nor once it has been bought.
  const ResetGameDataItem* nextData_ = nullptr;
  int resetCount_ = 0;
  int mineID_ = 0;
  bool isMainClick_ = false;
};

}  // namespace deepworks

// Gives time of multiplied income for videos. The sixth video of a round also pays diamonds, after
// which the round rests for a day.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/views/view_base.h"

namespace deepworks {

class DoubleView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  // The video has paid out. The time is granted at once, and the diamonds as the pop-up closes.
  void DoReward();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void Refresh();
  void RefreshTrack();
  void OnBtnVideoClick();

  Label* lblText_ = nullptr;
  Slider* sldTime_ = nullptr;
  Slider* sldAddTime_ = nullptr;
  Label* lblTime_ = nullptr;
  Node* lblPrompt_ = nullptr;
  // In their place while no boost runs: what one video gives.
  Label* lblAddTime_ = nullptr;
  Node* lblAddPrompt_ = nullptr;
  Button* btnVideo_ = nullptr;
  Button* btnClose_ = nullptr;

  Image* picSliderValue_ = nullptr;
  Node* picIsCollect_ = nullptr;
  Label* lblDiamondValue_ = nullptr;
  Node* lblDiamonPrompt_ = nullptr;
  Label* lblDiamondRefreshTime_ = nullptr;
};

}  // namespace deepworks

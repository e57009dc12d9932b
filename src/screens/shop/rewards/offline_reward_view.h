// Offers the gold of a time away: as it is, or multiplied after a video. It is opened with the
// gold, the multiple and the seconds. Opening it again adds to the offer, whose multiple stays.
#pragma once

#include "engine/ui/button.h"
#include "framework/views/view_base.h"

namespace deepworks {

class OffLineRewardView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  // The video has paid out. This does nothing once the offer has been answered.
  void DoReward();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void Refresh();
  void OnBtnCollectClick();
  void OnBtnVideoClick();

  Node* panel_ = nullptr;
  Button* btnVideo_ = nullptr;
  int multiple_ = 0;
  int seconds_away_ = 0;
};

}  // namespace deepworks

// Invites the player to share the game. The first completed share of a UTC day pays diamonds.
#pragma once

#include "framework/views/view_base.h"

namespace deepworks {

class ShareView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  // The completion action of a share.
  void ShareCallBack();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnInviteClick();

  // Whether the day's diamonds were still to be had when the screen opened.
  bool isReward_ = false;
};

}  // namespace deepworks

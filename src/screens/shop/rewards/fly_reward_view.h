// The offer of the third flying reward: diamonds, or ten minutes of income, for a video. It is
// opened with true for the diamonds.
#pragma once

#include "framework/views/view_base.h"
#include "services/voq_points.h"

namespace deepworks {

class FlyRewardView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;
  // The video has paid out. Each offer pays once, however often and however late that comes.
  void DoReward(bool isDiamond);

 private:
  enum class Offer { kNone, kGold, kDiamonds };

  void InitView() override;
  void RegisterEvent() override;

  void ListenForVideo(const Node& offer, VOQPoints::ADTrigger placement);

  Node* groupVideo_ = nullptr;
  Node* groupDiamond_ = nullptr;
  Offer unpaid_ = Offer::kNone;
  double gold_ = 0;
  int diamond_ = 0;
};

}  // namespace deepworks

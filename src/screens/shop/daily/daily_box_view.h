// The daily chests: one for free, two for three videos each, and then a gift pack.
#pragma once

#include <vector>

#include "framework/views/view_base.h"
#include "screens/shop/daily/daily_chests.h"

namespace deepworks {

class DailyBoxView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

  // A video has paid out: grants its step, or the chest. Nothing once both chests are taken.
  void DoReward();
  // Grants the free chest or the current video chest, unless it is taken.
  void Reward(bool isFree);
  // Draws the three steps of the current video chest and the bar through them.
  void RefreshReward() const;

 private:
  void InitView() override;
  void RegisterEvent() override;

  // Takes up today's chests, and draws everything.
  void Refresh();
  void RefreshChests() const;
  // The steps and the video button, or the gift in their place.
  void RefreshOffer();
  void RefreshCountdown();

  void OnBtnFreeClick();
  void OnBtnVideoClick();
  void OnBtnBuyClick();
  void OnBtnGiftClick();
  void OnBuySuccesdEvent(int offer_id);
  void BuyCallBack();

  Node* groupFreeBox_ = nullptr;
  Node* groupVideoBox_ = nullptr;
  Node* groupBuyBox_ = nullptr;
  DailyChests chests_;
  std::vector<RewardTriple> listReward_;
};

}  // namespace deepworks

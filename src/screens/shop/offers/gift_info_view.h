// The details of one gift pack: what it holds, its price in real money, and the button that buys
// it.
#pragma once

#include <array>

#include "framework/views/view_base.h"

namespace deepworks {

struct ShopConfigDataItem;

class GiftInfoView : public ViewBase {
 public:
  // The argument is the offer's id, an int: `OpenView<GiftInfoView>(offer::kRewardBoxGift)`.
  void OnOpen(const ViewArgs& values) override;

  const ShopConfigDataItem* Data() const { return data_; }

 private:
  static constexpr int kRows = 7;

  void InitView() override;
  void RegisterEvent() override;

  void ShowRewards() const;

  void OnBtnBuyClick();
  void OnGameTimer();

  int configID_ = 0;
  const ShopConfigDataItem* data_ = nullptr;

  Node* panel_ = nullptr;
  Node* btnBuy_ = nullptr;
  std::array<Node*, kRows> haveInfoArray_{};
};

}  // namespace deepworks

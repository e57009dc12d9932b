// Offers one diamond pack for real money to a player who is short of diamonds.
#pragma once

#include "framework/views/view_base.h"

namespace deepworks {

struct ShopConfigDataItem;

class BuyDiamondView : public ViewBase {
 public:
  // The argument is the pack's offer id, an int.
  void OnOpen(const ViewArgs& values) override;

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnBuyClick();
  void BuyCallBack();

  Node* panel_ = nullptr;
  const ShopConfigDataItem* configData_ = nullptr;
};

}  // namespace deepworks

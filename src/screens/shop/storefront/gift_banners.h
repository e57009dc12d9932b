// The shop's banners. Each is one big button that opens the details of its gift pack.
#pragma once

#include "framework/views/item_base.h"

namespace deepworks {

struct ShopConfigDataItem;

class ShopGiftItemBase : public ItemBase {
 public:
  virtual void RefreshItem(const ShopConfigDataItem& data);

 protected:
  void RegisterEvent() override;

 private:
  void InitView() override;
  void OnBtnBuyClick();

  Node* btnBuy_ = nullptr;
  const ShopConfigDataItem* configData_ = nullptr;
};

// It also counts down the time that its gift stays on offer.
class ShopLimitedTimeGift : public ShopGiftItemBase {
 public:
  void RefreshItem(const ShopConfigDataItem& data) override;

 private:
  void RegisterEvent() override;
  void OnGameTimer();
};

class ShopDiamondGift : public ShopGiftItemBase {};
class ShopStrengthenItemGift : public ShopGiftItemBase {};
class ShopBoxItemGift : public ShopGiftItemBase {};
class ShopScienceCoinItemGift : public ShopGiftItemBase {};

}  // namespace deepworks

// The shop: one page of sections, and the three panels that come up over it. Purchases for real
// money are among them only while those are switched on.
#pragma once

#include <string>
#include <vector>

#include "framework/views/view_base.h"

namespace engine {
class Label;
}

namespace deepworks {

struct BoxItemDataItem;
class GroupBoxInfo;
class GroupUsePrompt;
class ShopBoxItem;
class ShopDiamondItem;
class ShopGoldItem;
class ShopItemBase;
class ShopScienceCoinItem;
class ShopStrengthenItem;

class ShopView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

  // Shows the banners of the gifts that are on offer.
  void RefreshGift();
  // Opens or closes the panel that confirms a purchase for diamonds. Only a gold row gives its
  // price and amount, which hold from then on.
  void ShowGroupInfo(bool isShow, ShopItemBase* shop = nullptr, int price = 0, double gold = 0);
  void ShowGroupBoxInfo(bool isShow, const BoxItemDataItem* item, int price);

 private:
  void InitView() override;
  void RegisterEvent() override;

  void RefreshDiamond();
  void RefreshStrengthen();
  void RefreshBoxItem();
  void RefreshGoldItem();
  void RefreshScienceCoinItem();
  Routine YieldSetPos();

  void BuyCoins(const ShopScienceCoinItem& row);
  void BuyBooster(const ShopStrengthenItem& row);
  void BuyGold();

  void OnBtnShopCloseClick();
  void OnBtnDailyRewardClick();
  void OnBtnInfoYesClick();
  void OnBtnInfoCloseClick();
  void OnGoldChange();
  void OnDiamondChange();
  void OnSaveData_Bool(const std::string& key);
  void OnGameTimer();

  bool isFirst_ = true;
  std::vector<ShopDiamondItem*> listShopDiamondItem_;
  std::vector<ShopStrengthenItem*> listShopStrengthenItem_;
  std::vector<ShopBoxItem*> listShopBoxItem_;
  std::vector<ShopScienceCoinItem*> listShopScienceCoinItem_;
  std::vector<ShopGoldItem*> listShopGoldItem_;

  // What the confirm panel offers.
  ShopItemBase* preBuyShopItem_ = nullptr;
  int preBuyShopItemPrice_ = 0;
  double preBuyGold_ = 0;

  Label* lblGold_ = nullptr;
  Label* lblDiamond_ = nullptr;
  Node* content_ = nullptr;
  Node* groupInfo_ = nullptr;
  GroupBoxInfo* groupBoxInfo_ = nullptr;
  GroupUsePrompt* groupUsePrompt_ = nullptr;
};

}  // namespace deepworks

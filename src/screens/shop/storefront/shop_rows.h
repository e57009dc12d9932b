// The rows of the shop: what each shows, what it costs, and where a tap on it leads.
#pragma once

#include <string_view>

#include "data/reward_modules.h"
#include "data/shop_modules.h"
#include "framework/views/item_base.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace deepworks {

class ShopItemBase : public ItemBase {};

// A row of one picture, one line of text and one price.
class ShopCard : public ShopItemBase {
 protected:
  Image* picIcon_ = nullptr;
  Label* lblTitle_ = nullptr;
  Label* lblPrice_ = nullptr;

 private:
  void InitView() override;
  void RegisterEvent() override;

  virtual std::string_view TitlePath() const { return "lblTitle"; }
  virtual void OnBtnBuyClick() = 0;
};

// A diamond pack, for real money.
class ShopDiamondItem : public ShopCard {
 public:
  void RefreshItem(const ShopConfigDataItem& data);

 private:
  void OnBtnBuyClick() override;

  const ShopConfigDataItem* configData_ = nullptr;
};

// So many seconds of the best income on the current continent.
class ShopGoldItem : public ShopCard {
 public:
  void RefreshItem(int time, int price);
  // The picture around the coin: a bigger haul for the longer time.
  void ShowHoard(std::string_view hoard);
  void OnGameTimer();
  int Time() const { return time_; }
  std::string_view Hoard() const { return hoard_; }

 private:
  void OnBtnBuyClick() override;

  std::string_view hoard_;
  int time_ = 0;
  int price_ = 0;
  double gold_ = 0;
};

// One booster.
class ShopStrengthenItem : public ShopCard {
 public:
  void RefreshItem(const ShopItemData& data);

  const ShopItemData* ShopData() const { return shopData_; }
  const StrengthenItemDataItem* DataTemp() const { return dataTemp_; }
  // The guide's booster is free until the guide has taught buying it.
  bool IsGuided() const;
  int Price() const { return IsGuided() ? 0 : shopData_->Data.DiamondPrice; }

 private:
  std::string_view TitlePath() const override { return "lblTime"; }
  void OnBtnBuyClick() override;

  const ShopItemData* shopData_ = nullptr;
  const StrengthenItemDataItem* dataTemp_ = nullptr;
};

// One chest.
class ShopBoxItem : public ShopCard {
 public:
  void RefreshItem(const ShopItemData& data);

  const ShopItemData* Data() const { return data_; }
  const BoxItemDataItem* DataTemp() const { return dataTemp_; }

 private:
  void OnBtnBuyClick() override;

  const ShopItemData* data_ = nullptr;
  const BoxItemDataItem* dataTemp_ = nullptr;
};

// Research coins of one continent, for its gold or for diamonds.
class ShopScienceCoinItem : public ShopItemBase {
 public:
  void RefreshItem(int mainlandID, int num);

  int MainlandID() const { return mainlandID_; }
  int Num() const { return num_; }
  int DiamondPrice() const;

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnGoldBuyClick();
  void OnBtnDiamondClick();
  void OnGoldChange();
  void OnScienceCoinChange(int mainland_id);
  void OnScienceCoinBuyContChange(int mainland_id);

  int mainlandID_ = 0;
  int num_ = 0;
  double scienceCoinGoldPrice_ = 0;

  Label* lblGold_ = nullptr;
  Label* lblScienceCoin_ = nullptr;
  Label* lblGoldPrice_ = nullptr;
  Button* btnGoldBuy_ = nullptr;
};

}  // namespace deepworks

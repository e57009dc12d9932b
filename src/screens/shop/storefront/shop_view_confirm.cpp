// The confirm panel, through which gold, boosters and research coins are bought for diamonds.
#include <fmt/core.h>

#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"
#include "screens/common/diamonds.h"
#include "screens/common/rewards.h"
#include "screens/shop/storefront/group_use_prompt.h"
#include "screens/shop/storefront/shop_rows.h"
#include "screens/shop/storefront/shop_view.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// An empty count or description is left out. Goods with a hoard show the icon in its middle and
// the count, a time, over it.
struct Goods {
  AssetRef<Sprite> icon;
  int price = 0;
  std::string count;
  std::string description;
  AssetRef<Sprite> hoard;
};

// One panel serves all the goods, so both layouts are switched on every call; otherwise a hoard
// left from the goods shown before would stay beside a plain icon. The hoard decides which image
// gets the icon and which label the count becomes visible in.
void Show(const Node& panel, const Goods& goods) {
  const bool hoard = static_cast<bool>(goods.hoard);
  panel.At("picIcon").SetActive(!hoard);
  panel.At("GroupHoard").SetActive(hoard);
  panel.At<Image>(hoard ? "GroupHoard/Goods/picCoin" : "picIcon").SetSprite(goods.icon);
  if (hoard) {
    panel.At<Image>("GroupHoard/Goods/picHoard").SetSprite(goods.hoard);
    panel.At<Label>("GroupHoard/picTime/lblTime").SetText(goods.count);
  }
  panel.At<Label>("lblBuy").SetText(std::to_string(goods.price));
  // Goods with a hoard have their count in lblTime already, so GroupNum stays hidden for them even
  // though the count is not empty.
  panel.At("GroupNum").SetActive(!hoard && !goods.count.empty());
  panel.At<Label>("GroupNum/lblNum").SetText(goods.count);
  panel.At("lblDes").SetActive(!goods.description.empty());
  panel.At<Label>("lblDes").SetText(goods.description);
}

// Both the icon and the coins granted later depend on the row's mainland. A row of 5 coins shows
// "x5" in GroupNum and, having no description, hides lblDes.
Goods GoodsOf(const ShopScienceCoinItem& row) {
  return {.icon = ResourceManager::LoadTextureByMainland(GameConfigs::ScienceCoinIcon,
                                                         row.MainlandID()),
          .price = row.DiamondPrice(),
          .count = fmt::format("x{}", row.Num())};
}

// The count is left empty, which hides GroupNum: a purchase grants one booster, and the
// description tells its multiple and how long it lasts.
Goods GoodsOf(const ShopStrengthenItem& row) {
  const StrengthenItem_Item& booster = row.DataTemp()->Data;
  return {
      .icon = ResourceManager::LoadTexture(booster.Icon),
      .price = row.Price(),
      .description = LanguageManager::Fill(text::kBoosterEffect, std::to_string(booster.Multiple),
                                           GameTools::TimeToString(booster.Time))};
}

}  // namespace

// Keeps the chosen row in preBuyShopItem_ until the player answers, so the row must stay alive
// while the panel is open. The price and gold arguments matter only for gold; coins and boosters
// take their price from the row.
void ShopView::ShowGroupInfo(bool isShow, ShopItemBase* shop, int price, double gold) {
  groupInfo_->SetActive(isShow);
  preBuyShopItem_ = shop;
  if (!isShow) return;
  const Node& panel = groupInfo_->At("GroupInfo");
  if (const auto* coins = dynamic_cast<ShopScienceCoinItem*>(shop)) {
    Show(panel, GoodsOf(*coins));
  } else if (const auto* booster = dynamic_cast<ShopStrengthenItem*>(shop)) {
    Show(panel, GoodsOf(*booster));
  } else if (const auto* hours = dynamic_cast<ShopGoldItem*>(shop)) {
    Show(panel, {.icon = ResourceManager::LoadTextureByMainland(GameConfigs::GoldIcon),
                 .price = price,
                 .count = GameTools::TimeToString(hours->Time()),
                 .hoard = ResourceManager::LoadTexture(hours->Hoard())});
    // BuyGold charges and grants these stored amounts, so the player pays the price that the panel
    // showed.
    preBuyShopItemPrice_ = price;
    preBuyGold_ = gold;
  }
}

// The kind of row is worked out again from the stored pointer. A null pointer fails each cast, so
// a click with nothing chosen buys nothing.
void ShopView::OnBtnInfoYesClick() {
  if (const auto* coins = dynamic_cast<ShopScienceCoinItem*>(preBuyShopItem_)) {
    BuyCoins(*coins);
  } else if (const auto* booster = dynamic_cast<ShopStrengthenItem*>(preBuyShopItem_)) {
    BuyBooster(*booster);
  } else if (dynamic_cast<ShopGoldItem*>(preBuyShopItem_)) {
    BuyGold();
  }
}

void ShopView::OnBtnInfoCloseClick() {
  PlaySoundManager::PlayButtonSound();
  ShowGroupInfo(false);
}

void ShopView::BuyCoins(const ShopScienceCoinItem& row) {
  // The diamonds go first: if they cannot be spent, nothing is granted and the panel stays open.
  if (!SpendDiamonds(row.DiamondPrice())) return;
  Playerinfo::Instance().AddScienceCoin(row.MainlandID(), row.Num());
  // This replaces preBuyShopItem_, but row refers to the shop item itself and can still be read
  // for the log event below.
  OnBtnInfoCloseClick();
  PlaySoundManager::Play(sound::kBuySuccess);
  SDKManager::LogEvent(VOQPoint::Itemnum, fmt::format("{}_{}", row.MainlandID(), row.Num()));
}

// Grants one booster, closes the panel and then shows the reward, whose callback offers to use the
// booster at once unless the purchase was part of the guide.
void ShopView::BuyBooster(const ShopStrengthenItem& row) {
  if (!SpendDiamonds(row.Price())) return;
  const StrengthenItemDataItem& booster = *row.DataTemp();
  // Read before the booster is granted and the guide moves on, so that neither can change the
  // answer.
  const bool guided = row.IsGuided();
  Playerinfo::Instance().AddStrengthenItem(booster.Data.ID, 1);
  PlaySoundManager::Play(sound::kBuySuccess);
  ShowGroupInfo(false);

  // The callback runs after this method has returned. It therefore holds the table's entry and not
  // the shop row, and tests the prompt's handle before opening it; a guided purchase passes an
  // empty handle, because the guide itself leads on to using the booster.
  ShowReward(IconReward(ResourceManager::LoadTexture(booster.Data.Icon),
                        LanguageManager::ToString(text::kPurchased),
                        LanguageManager::Fill(text::kBooster, booster.Data.Name)),
             [prompt = Handle<GroupUsePrompt>(guided ? nullptr : groupUsePrompt_), &booster] {
               if (prompt) prompt->Open(booster);
             });
  SDKManager::LogEvent(VOQPoint::Itemnum, std::to_string(booster.Data.ID));
  Guides().CloseGuide(Guide::kBuyBooster, true);
  Guides().StartGuide(Guide::kUseBooster, true);
  // Any booster completes the guide's step, which ends the free one.
  RefreshStrengthen();
}

// Relies on ShowGroupInfo having stored the price and the gold when it showed a gold row; the
// other kinds of row do not set them.
void ShopView::BuyGold() {
  if (!SpendDiamonds(preBuyShopItemPrice_)) return;
  Playerinfo::Instance().AddGold(preBuyGold_);
  PlayCoins(preBuyGold_);
  ShowGroupInfo(false);
}

}  // namespace deepworks

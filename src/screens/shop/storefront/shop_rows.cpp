/*
 * Draws the shop's rows and sends each tap where it belongs. RefreshItem stores what a row sells
 * and fills its labels; the tap handlers and price getters read that state, so it has to run
 * first. Diamond packs go to the payment manager and chests to the view's chest panel, while gold,
 * boosters and research coins bought with diamonds go to its confirm panel. Research coins bought
 * with gold are settled in the row itself.
 */
#include "screens/shop/storefront/shop_rows.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "screens/common/price_label.h"
#include "screens/shop/storefront/shop_view.h"
#include "services/store/offers.h"
#include "services/store/payment_manager.h"

namespace deepworks {
namespace {

constexpr int kGuidedBooster = 3001;
// Gold a second, for a continent that earns less or nothing yet.
constexpr double kLeastIncome = 100;

// The result is dereferenced unchecked, so a row has to sit below a ShopView.
ShopView& ShopOf(const Component& row) { return *row.Owner().Enclosing<ShopView>(); }

// The search starts at the floor, so the result is never under 100, even with no sites. Incomes of
// 40 and 250 give 250, and 40 and 70 give 100.
double BestIncome() {
  double best = kLeastIncome;
  for (const MineDataItem* site : GameTools::GetNowMainland()->ListMine) {
    best = std::max(best,
                    NumericalFormula::GetScendGoldByMine(site->Data.ID, /*is_add_multiple=*/false));
  }
  return best;
}

}  // namespace

void ShopCard::InitView() {
  picIcon_ = Child<Image>("picIcon");
  // The path is virtual because the booster row has this label under another name.
  lblTitle_ = Child<Label>(TitlePath());
  lblPrice_ = Child<Label>("picPriceBg/lblPrice");
}

void ShopCard::RegisterEvent() {
  Listen(Child<Button>("btnBuy")->Clicked(), &ShopCard::OnBtnBuyClick);
}

void ShopDiamondItem::RefreshItem(const ShopConfigDataItem& data) {
  configData_ = &data;
  lblTitle_->SetText(data.Data.Name);
  picIcon_->SetSprite(ResourceManager::LoadTexture(data.Data.Icon));
  // This price is ready-made text from the product, unlike the diamond prices, which are numbers
  // turned into text.
  lblPrice_->SetText(ProductOf(data).Data.PriceName);
  Child("picHot").SetActive(data.IsHot);
  Child("picValue").SetActive(data.IsSuperValue);
}

void ShopDiamondItem::OnBtnBuyClick() {
  PaymentManager::Instance->BuyShopItem(configData_->Data.ID);
}

void ShopGoldItem::RefreshItem(int time, int price) {
  time_ = time;
  price_ = price;
  lblPrice_->SetText(std::to_string(price));
  Child<Label>("picTime/lblTime")->SetText(GameTools::TimeToString(time));
  picIcon_->SetSprite(ResourceManager::LoadTextureByMainland(GameConfigs::GoldIcon));
  // Works out the amount and title now, from the time_ set above.
  OnGameTimer();
}

void ShopGoldItem::ShowHoard(std::string_view hoard) {
  // A string_view doesn't own its text, so the name passed in has to outlive the row. String
  // literals do.
  hoard_ = hoard;
  Child<Image>("picHoard")->SetSprite(ResourceManager::LoadTexture(hoard));
}

void ShopGoldItem::OnGameTimer() {
  // At the floor income of 100, a row of 28800 seconds gives 2,880,000 gold. The amount moves with
  // the income at each call.
  gold_ = BestIncome() * time_;
  lblTitle_->SetText(GameTools::GoldToString(gold_));
}

// gold_ is worked out again at each timer call, so the panel is handed the amount as it stood at
// the tap.
void ShopGoldItem::OnBtnBuyClick() { ShopOf(*this).ShowGroupInfo(true, this, price_, gold_); }

void ShopStrengthenItem::RefreshItem(const ShopItemData& data) {
  shopData_ = &data;
  // The shop entry names its booster only by ID. The result is used unchecked below, so each
  // ItemID needs an entry in the booster table.
  dataTemp_ = GetDataModule<StrengthenItemDataModule>()->GetDataByID(data.Data.ItemID);
  picIcon_->SetSprite(ResourceManager::LoadTexture(dataTemp_->Data.Icon));
  lblTitle_->SetText(dataTemp_->Data.Name);
  // Price() depends on the state of the guide, and the label is written only here, so a change in
  // that state shows at the next refresh.
  lblPrice_->SetText(std::to_string(Price()));
}

bool ShopStrengthenItem::IsGuided() const {
  return shopData_->Data.ItemID == kGuidedBooster && !Guides().CheckGuidePlay(Guide::kBuyBooster);
}

void ShopStrengthenItem::OnBtnBuyClick() {
  PlaySoundManager::PlayButtonSound();
  // The confirm panel is opened before the guide is started.
  ShopOf(*this).ShowGroupInfo(true, this);
  Guides().StartGuide(Guide::kBuyBooster, false);
}

void ShopBoxItem::RefreshItem(const ShopItemData& data) {
  data_ = &data;
  dataTemp_ = GetDataModule<BoxItemDataModule>()->GetDataByID(data.Data.ItemID);
  picIcon_->SetSprite(ResourceManager::LoadTexture(dataTemp_->Data.Icon));
  Child<Image>("picGlow")->SetColor(GameConfigs::DicGradeColor[dataTemp_->BoxType]);
  lblTitle_->SetText(LanguageManager::ToString(dataTemp_->Data.Name));
  lblPrice_->SetText(std::to_string(data.Data.DiamondPrice));
}

void ShopBoxItem::OnBtnBuyClick() {
  PlaySoundManager::PlayButtonSound();
  // The chest comes from its own table, but its price comes from the shop entry.
  ShopOf(*this).ShowGroupBoxInfo(true, dataTemp_, data_->Data.DiamondPrice);
}

void ShopScienceCoinItem::RefreshItem(int mainlandID, int num) {
  mainlandID_ = mainlandID;
  num_ = num;
  // Sets one icon on several images. The continent's ID goes along because rows of different
  // continents stand in the same list.
  const auto show = [&](std::string_view icon, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
      Child<Image>(path)->SetSprite(ResourceManager::LoadTextureByMainland(icon, mainlandID));
    }
  };
  show(GameConfigs::ScienceCoinIcon,
       {"picIcon", "picNum/picCoin1", "picNum/picCoin2", "GroupScienceCoin/picGold"});
  show(GameConfigs::GoldIcon, {"GroupGold/picGold", "btnGoldBuy/lblPrice/picIcon"});
  Child<Label>("lblTitle")
      ->SetText(LanguageManager::ToString(GameConfigs::DicScienceCoinName[mainlandID]));
  // A single coin needs no "x1", so the count is shown only for other amounts.
  Child("picNum").SetActive(num != 1);
  Child<Label>("picNum/lblNum")->SetText(fmt::format("x{}", num));
  Child<Label>("btnDiamondBuy/lblPrice")->SetText(std::to_string(DiamondPrice()));
  // The event handlers also do the first fill, and their order matters: the second sets
  // scienceCoinGoldPrice_, which OnGoldChange then compares with the gold. The other way round, a
  // fresh row would be judged by a price of 0.
  OnScienceCoinChange(mainlandID);
  OnScienceCoinBuyContChange(mainlandID);
  OnGoldChange();
}

int ShopScienceCoinItem::DiamondPrice() const {
  // The price is linear: 10 coins cost ten times as much as one.
  return num_ * GameConfigs::ScienceCoinNormalDiamondPrice;
}

void ShopScienceCoinItem::InitView() {
  lblGold_ = Child<Label>("GroupGold/lblGold");
  lblScienceCoin_ = Child<Label>("GroupScienceCoin/lblScienceCoin");
  lblGoldPrice_ = Child<Label>("btnGoldBuy/lblPrice");
  btnGoldBuy_ = Child<Button>("btnGoldBuy");
}

void ShopScienceCoinItem::RegisterEvent() {
  Listen(btnGoldBuy_->Clicked(), &ShopScienceCoinItem::OnBtnGoldBuyClick);
  Listen(Child<Button>("btnDiamondBuy")->Clicked(), &ShopScienceCoinItem::OnBtnDiamondClick);
  Listen(EventNameList::OnGoldChange, &ShopScienceCoinItem::OnGoldChange);
  Listen(EventNameList::OnScienceCoinChange, &ShopScienceCoinItem::OnScienceCoinChange);
  Listen(EventNameList::OnScienceCoinBuyContChange,
         &ShopScienceCoinItem::OnScienceCoinBuyContChange);
}

void ShopScienceCoinItem::OnBtnGoldBuyClick() {
  PlaySoundManager::PlayButtonSound();
  Playerinfo& player = Playerinfo::Instance();
  const double gold = player.GetGoldByMainID(mainlandID_);
  // The gold is read again at the tap, so a tap with too little gold ends here with nothing
  // changed.
  if (gold < scienceCoinGoldPrice_) return;
  player.SetGoldByMainID(mainlandID_, gold - scienceCoinGoldPrice_);
  player.AddScienceCoin(mainlandID_, num_);
  player.SetBuyScienceCoinCont(mainlandID_, num_);
  // Redraws the row from the player's new gold, coins and price.
  RefreshItem(mainlandID_, num_);
}

void ShopScienceCoinItem::OnBtnDiamondClick() {
  PlaySoundManager::PlayButtonSound();
  ShopOf(*this).ShowGroupInfo(true, this);
}

void ShopScienceCoinItem::OnGoldChange() {
  const double gold = Playerinfo::Instance().GetGoldByMainID(mainlandID_);
  lblGold_->SetText(GameTools::GoldToString(gold));
  // Gold equal to the price is enough, in line with the test in OnBtnGoldBuyClick.
  ShowAffordable(*lblGoldPrice_, scienceCoinGoldPrice_ <= gold, btnGoldBuy_);
}

void ShopScienceCoinItem::OnScienceCoinChange(int mainland_id) {
  // The event reaches the rows of other continents too, and they ignore it.
  if (mainland_id != mainlandID_) return;
  lblScienceCoin_->SetText(std::to_string(Playerinfo::Instance().GetScienceCoin(mainlandID_)));
}

void ShopScienceCoinItem::OnScienceCoinBuyContChange(int mainland_id) {
  if (mainland_id != mainlandID_) return;
  // Only the price changes here. The button is judged in OnGoldChange, which RefreshItem runs
  // right after this.
  scienceCoinGoldPrice_ = NumericalFormula::GetScienceCoinPrice(mainlandID_, num_);
  lblGoldPrice_->SetText(GameTools::GoldToString(scienceCoinGoldPrice_));
}

}  // namespace deepworks

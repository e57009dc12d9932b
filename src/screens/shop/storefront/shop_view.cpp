// The page: its sections, its banners and its top bar.
#include "screens/shop/storefront/shop_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/play_sound_manager.h"
#include "framework/views/load_mask.h"
#include "framework/views/rows.h"
#include "framework/views/view_manager.h"
#include "screens/main/home/layer_flags.h"
#include "screens/shop/daily/daily_reward_view.h"
#include "screens/shop/storefront/gift_banners.h"
#include "screens/shop/storefront/group_box_info.h"
#include "screens/shop/storefront/group_use_prompt.h"
#include "screens/shop/storefront/shop_rows.h"
#include "services/sdk_manager.h"
#include "services/store/offers.h"

namespace deepworks {
namespace {

// Below the content.
constexpr char kLimitedTimeSection[] = "GroupLimitedTimeGift";
constexpr char kDiamondSection[] = "GroupDiamond";
constexpr char kBoosterSection[] = "GroupStrengthenItem";
constexpr char kChestSection[] = "GroupBoxItem";
constexpr char kResearchSection[] = "GroupScienceCoinItem";
// Each banner sits inside a section, so its path goes through that section's node.
constexpr char kLimitedTimeBanner[] = "GroupLimitedTimeGift/LimitedTimeGift";
constexpr char kDiamondBanner[] = "GroupDiamond/DiamondGift";
constexpr char kBoosterBanner[] = "GroupStrengthenItem/StrengthenItemGift";
constexpr char kChestBanner[] = "GroupBoxItem/BoxItemGift";
constexpr char kResearchBanner[] = "GroupScienceCoinItem/ScienceCoinItemGift";

constexpr int kResearchLayer = 5;

struct GoldOffer {
  int time;
  int price;
  std::string_view hoard;  // the picture around the coin
};
// Times are in seconds: 8 hours for 300 diamonds and 24 hours for 800, so three times the time
// costs less than three times the price.
constexpr GoldOffer kGoldOffers[] = {{28800, 300, "gold_hoard_1"}, {86400, 800, "gold_hoard_2"}};
constexpr int kCoinCounts[] = {1, 10};

// The content's local height at which the boosters are in view, by the number of banners above
// them. Each is the depth of the page that is then seen at the viewport's pivot.
constexpr std::array<float, 4> kBoosterScroll = {2500, 3000, 3500, 4300};
constexpr float kFirstScrollDelay = 0.3f;
constexpr float kScrollDelay = 0.1f;
constexpr float kScrollSeconds = 0.5f;

// Decides on both the chest section and the chest gift's banner, so the two agree.
bool AreChestsSold() { return Guides().CheckGuidePlay(Guide::kOpenChest); }

// A section of the shop's table, which is hidden when it has no entries.
template <typename Row>
void ShowEntries(std::vector<Row*>& rows, Node& section, ShopType type) {
  const auto* const entries = GetDataModule<ShopDataModule>()->dicShopItem.Find(type);
  // A type missing from the table gives null, which is treated like an empty list.
  section.SetActive(entries && !entries->empty());
  // Beyond this line entries can't be null, because the section is active only when there are
  // some.
  if (!section.IsActive()) return;
  ShowRows(rows, section.At("GroupList"), *entries,
           [](Row& row, const ShopItemData* entry) { row.RefreshItem(*entry); });
}

template <typename Row>
void NumberRows(const std::vector<Row*>& rows) {
  // Names each node by its row type and its position, counted from 0, so the two gold rows end in
  // 0 and 1.
  for (int index = 0; Row * row : rows) {
    row->Owner().SetName(fmt::format("{}{}", TypeName<Row>(), index++));
  }
}

}  // namespace

void ShopView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::OnGoldChange, &ShopView::OnGoldChange);
  ListenWhileOpen(EventNameList::OnDiamondChange, &ShopView::OnDiamondChange);
  ListenWhileOpen(EventNameList::OnSaveData_Bool, &ShopView::OnSaveData_Bool);
  ListenWhileOpen(EventNameList::GameTimer, &ShopView::OnGameTimer);
  // The events tell only of later changes, so both labels are filled by hand on opening.
  OnGoldChange();
  OnDiamondChange();
  // With purchases off, InitView has already hidden the banners, and skipping this call keeps them
  // hidden.
  if (GameConfigs::IsOpenPurchase()) RefreshGift();
  // Runs even with purchases off. It fills only the list and leaves the section as InitView set
  // it, hidden or not.
  RefreshDiamond();
  RefreshStrengthen();
  RefreshGoldItem();
  SDKManager::LogEvent(VOQPoint::SHOPshow);

  // Checked at each opening, since chests and research can become available between two visits.
  content_->At(kChestSection).SetActive(AreChestsSold());
  if (AreChestsSold()) RefreshBoxItem();
  const bool research = HasOpenedLayer(kResearchLayer);
  content_->At(kResearchSection).SetActive(research);
  if (research) RefreshScienceCoinItem();
  // Until the guide has taught buying a booster, the page scrolls to the boosters. This comes last
  // because the distance depends on which banners the calls above have shown.
  if (!Guides().CheckGuidePlay(Guide::kBuyBooster)) StartRoutine(YieldSetPos());
}

void ShopView::RefreshGift() {
  const auto show = [this](std::string_view path, int offer_id, bool on_offer) {
    Node& banner = content_->At(path);
    banner.SetActive(on_offer);
    // The offer is looked up only for a banner that is shown. RefreshItem is virtual, so the
    // time-limited banner also starts its countdown through this base type.
    if (on_offer) banner.At<ShopGiftItemBase>().RefreshItem(OfferByID(offer_id));
  };
  const Gifts& gifts = Playerinfo::Instance();
  // All three have to hold: not bought yet, the daily rewards layer opened, and time left. A
  // remaining time of 0 counts as over.
  const bool limited = !gifts.IsBuyLimitedTimeGiftTime() &&
                       HasOpenedLayer(layer_flag::kDailyRewards) && gifts.LimitedTimeGiftTime() > 0;
  // This gift has a section of its own, which is shown and hidden together with its banner. The
  // other sections don't depend on their gifts.
  content_->At(kLimitedTimeSection).SetActive(limited);
  show(kLimitedTimeBanner, offer::kLimitedTimeGift, limited);
  show(kDiamondBanner, offer::kDiamondGift, !gifts.IsBuyDiamondGift());
  show(kBoosterBanner, offer::kBoosterGift, !gifts.IsBuyStrengthenItemGift());
  show(kChestBanner, offer::kChestGift, AreChestsSold() && !gifts.IsBuyBoxItemGift());
  show(kResearchBanner, offer::kResearchGift,
       HasOpenedLayer(kResearchLayer) && !gifts.IsBuyScienceCoinItemGift());
}

void ShopView::ShowGroupBoxInfo(bool isShow, const BoxItemDataItem* item, int price) {
  // A null chest closes the panel even when isShow is true, so OnOpen always gets a real one.
  isShow&& item ? groupBoxInfo_->OnOpen(*item, price) : groupBoxInfo_->OnClose();
}

void ShopView::InitView() {
  lblGold_ = Child<Label>("GroupTop/GroupGold/picBg/lblValue");
  lblDiamond_ = Child<Label>("GroupTop/GroupDiamond/picBg/lblValue");
  content_ = &Child("Scroll View/Viewport/Content");
  groupInfo_ = &Child("GroupBuyInfo");
  groupBoxInfo_ = Child<GroupBoxInfo>("GroupBoxInfo");
  groupUsePrompt_ = Child<GroupUsePrompt>("GroupUsePrompt");
  // Hides everything sold for real money while purchases are off. When they are on, this is only a
  // starting state for the banners: RefreshGift decides on each of them at opening.
  for (const char* path : {kDiamondSection, kLimitedTimeSection, kDiamondBanner, kBoosterBanner,
                           kResearchBanner, kChestBanner}) {
    content_->At(path).SetActive(GameConfigs::IsOpenPurchase());
  }
}

void ShopView::RegisterEvent() {
  Listen(Child<Button>("btnClose")->Clicked(), &ShopView::OnBtnShopCloseClick);
  Listen(Child<Button>("btnDailyReward")->Clicked(), &ShopView::OnBtnDailyRewardClick);
  // The confirm panel is a plain node, so the view wires its buttons. The chest and booster panels
  // are components that wire their own.
  Listen(groupInfo_->At<Button>("GroupInfo/btnYes").Clicked(), &ShopView::OnBtnInfoYesClick);
  Listen(groupInfo_->At<Button>("picMask").Clicked(), &ShopView::OnBtnInfoCloseClick);
}

void ShopView::RefreshDiamond() {
  // The limit is inclusive, and entries of the same table with a higher ID get no row here.
  const auto is_pack = [](const auto& row) { return row.Data.ID <= offer::kLastDiamondPack; };
  ShowRows(listShopDiamondItem_, content_->At(kDiamondSection).At("GroupList"),
           GetDataModule<ShopConfigModule>()->listShopConfigData | std::views::filter(is_pack),
           &ShopDiamondItem::RefreshItem);
}

void ShopView::RefreshStrengthen() {
  ShowEntries(listShopStrengthenItem_, content_->At(kBoosterSection), ShopType::StrengthenItem);
}

void ShopView::RefreshBoxItem() {
  ShowEntries(listShopBoxItem_, content_->At(kChestSection), ShopType::BoxItem);
}

void ShopView::RefreshGoldItem() {
  ShowRows(listShopGoldItem_, content_->At("GroupGold/GroupList"), kGoldOffers,
           [](ShopGoldItem& row, GoldOffer gold) {
             row.RefreshItem(gold.time, gold.price);
             row.ShowHoard(gold.hoard);
           });
  NumberRows(listShopGoldItem_);
}

void ShopView::RefreshScienceCoinItem() {
  std::vector<std::pair<int, int>> lots;
  for (const MainlandDataItem& continent : GetDataModule<MainlandDataModule>()->listData) {
    // Continents with IDs 1 and 2 give the lots (1, 1), (1, 10), (2, 1) and (2, 10), so the rows
    // of one continent stay together.
    for (const int count : kCoinCounts) lots.emplace_back(continent.Data.ID, count);
  }
  // The list of lots is local, which is fine because a row keeps the two numbers and no reference
  // to the pair.
  ShowRows(listShopScienceCoinItem_, content_->At(kResearchSection).At("GroupList"), lots,
           [](ShopScienceCoinItem& row, auto lot) { row.RefreshItem(lot.first, lot.second); });
  NumberRows(listShopScienceCoinItem_);
}

Routine ShopView::YieldSetPos() {
  // exchange returns the old flag and clears it, so this view's first scroll waits 0.3 seconds and
  // later ones 0.1.
  const float delay = std::exchange(isFirst_, false) ? kFirstScrollDelay : kScrollDelay;
  co_await Seconds(delay);
  // Counted after the wait, so it reflects the banners as they are by then. Three paths give a
  // count of 0 to 3, which always fits the table's four entries.
  const auto banners =
      std::ranges::count_if(std::array{kLimitedTimeSection, kDiamondBanner, kBoosterBanner},
                            [this](const char* path) { return content_->At(path).IsActive(); });
  // The way still to go, not the target itself. With two banners and the content at 500, it is
  // 3500 - 500 = 3000. As a difference it can be added to the anchored position, though the table
  // holds local heights.
  const float way = kBoosterScroll[banners] - content_->LocalPosition().y;
  content_->Enclosing<ScrollView>()->ScrollTo(content_->AnchoredPosition() + Vec2(0, way),
                                              kScrollSeconds);
}

void ShopView::OnBtnShopCloseClick() {
  // The close runs as a callback of the load mask. The handle covers the case where the view is
  // gone by then.
  LoadMask::Load([shop = Handle<ShopView>(this)] {
    if (shop) shop->OnBtnCloseClick();
  });
}

void ShopView::OnBtnDailyRewardClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<DailyRewardView>(GameTools::GetTime(true, true));
}

void ShopView::OnGoldChange() {
  lblGold_->SetText(GameTools::GoldToString(Playerinfo::Instance().Gold()));
}

void ShopView::OnDiamondChange() {
  lblDiamond_->SetText(std::to_string(Playerinfo::Instance().Diamond()));
}

void ShopView::OnSaveData_Bool(const std::string& key) {
  // The event comes for any saved flag. Only the one that opens the daily rewards layer matters,
  // because the time-limited gift waits for it and can then appear while the shop is open.
  if (GameConfigs::IsOpenPurchase() &&
      key == GuideGameState::GetOpenMinerLayerKey(layer_flag::kDailyRewards)) {
    RefreshGift();
  }
}

void ShopView::OnGameTimer() {
  // Gold rows don't listen to the timer themselves. The view passes it on, and only while it is
  // open, so the amounts keep up with the income.
  for (ShopGoldItem* row : listShopGoldItem_) row->OnGameTimer();
}

}  // namespace deepworks

/*
 * Runs the research screen: selecting a node, paying for its levels, buying missing coins and
 * resetting the tree. A tap on a node reaches SetSelectItem, and OnUnlock then either spends the
 * coins or passes the shortfall to OfferCoins, whose panel leads back to OnUnlock once diamonds
 * have been paid. selectItem_ and buyCount_ carry the state between those steps. Coin, diamond and
 * lock displays follow game events while the screen is open, whereas nodes are redrawn by the code
 * that changes them.
 */
#include "screens/upgrade/research/science_coin_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/rows.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "screens/common/diamonds.h"
#include "screens/shop/storefront/shop_view.h"
#include "screens/upgrade/research/research_detail.h"
#include "screens/upgrade/research/research_lock.h"
#include "screens/upgrade/research/science_coin_item.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int kResetPrice = 400;
// The most nodes that have ever been unlocked at once.
constexpr char kBestCountKey[] = "researchnum";

int DiamondPriceOf(int coins) { return coins * GameConfigs::ScienceCoinNormalDiamondPrice; }

}  // namespace

void ScienceCoinView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::OnDiamondChange, &ScienceCoinView::RefreshDiamonds);
  ListenWhileOpen(EventNameList::OnScienceCoinChange, &ScienceCoinView::RefreshCoins);
  ListenWhileOpen(EventNameList::OnScienceCoinUnlock, &ScienceCoinView::OnNodeUnlock);
  ListenWhileOpen(EventNameList::OnGoldChange, &ScienceCoinView::RefreshLock);
  // The lock depends on saved flags as well as gold: its own, and the one for the mine layer that
  // it needs.
  ListenWhileOpen(EventNameList::OnSaveData_Bool, &ScienceCoinView::RefreshLock);
  RefreshCoins();
  RefreshItem();
  RefreshLock();
}

void ScienceCoinView::SetSelectItem(ScienceCoinItem* item) {
  selectItem_ = item;
  detail_->Slide(item != nullptr);
  if (!item) return;
  RefreshSelectItem();
  for (ScienceCoinItem* const node : listItem_) node->SetIsSelect(node == item);
}

void ScienceCoinView::RefreshItem() {
  for (ScienceCoinItem* const item : listItem_) item->Refresh();
  btnReset_->SetActive(UnlockedCount() > 0);
}

void ScienceCoinView::RefreshSelectItem() {
  if (selectItem_) detail_->Show(*selectItem_);
}

void ScienceCoinView::OnUnlock() {
  if (!selectItem_ || !selectItem_->CanRise()) return;
  ScienceCoinItem& item = *selectItem_;
  Playerinfo& player = Playerinfo::Instance();
  // Read before the level rises, because Row follows the present level and would then give the
  // next price.
  const int price = item.Row().Spend;
  const int coins = player.GetScienceCoin(item.mainlandID);
  // With a price of 30 and 12 coins in hand, 18 are offered and nothing is spent yet.
  if (coins < price) return OfferCoins(price - coins);

  player.AddScienceCoin(item.mainlandID, -price);
  player.AddConsumeScienceCoin(item.mainlandID, price);
  item.Data().SetLevel(item.Data().Level() + 1);
  item.Refresh();
  item.Celebrate();
  // A first unlock can satisfy the prerequisite of these nodes, which changes their hint and link
  // colour.
  for (ScienceCoinItem* const next : GetScienceCoinListByPrepositionID(item.id)) next->Refresh();
  RefreshSelectItem();
  Guides().CloseGuide(Guide::kResearch, true);
}

std::vector<ScienceCoinItem*> ScienceCoinView::GetScienceCoinListByPrepositionID(int id) const {
  std::vector<ScienceCoinItem*> followers;
  for (ScienceCoinItem* const item : listItem_) {
    if (item->Row().PrepositionID == id) followers.push_back(item);
  }
  return followers;
}

void ScienceCoinView::InitView() {
  const Node& tree = Child("GroupScienceCoin/ScienceCoin");
  // Only nodes active at this moment are collected, and refreshes, counts and follower lookups
  // work from this list, so a node left out here is missing from them too.
  listItem_ = tree.Collect<ScienceCoinItem>(Node::Among::kActive);
  ViewManager::Instance().ScienceCoin = &tree.At<SwitchableGesture>();
  for (size_t i = 0; i < lblCoins_.size(); ++i) {
    lblCoins_[i] = Child<Label>(fmt::format("GroupTop/GroupScienceCoin{}/picBg/lblValue", i + 1));
  }
  btnReset_ = &Child("GroupTop/btnReset");
  detail_ = Child<ResearchDetail>("GroupBottom");
  lock_ = Child<ResearchLock>("GroupLock");
  groupReset_ = &Child("GroupReset");
  groupBuy_ = &Child("GroupBuy");
}

void ScienceCoinView::RegisterEvent() {
  // Takes ViewBase handlers too, since a pointer to a base member converts to one of the derived
  // class.
  const auto on_click = [this](std::string_view path, void (ScienceCoinView::*handler)()) {
    Listen(Child<Button>(path)->Clicked(), handler);
  };
  on_click("btnClose", &ViewBase::OnBtnCloseClick);
  on_click("GroupBottom/btnUnlock", &ScienceCoinView::OnBtnUnlockClick);
  on_click("GroupScienceCoin/ScienceCoin/picBg", &ScienceCoinView::OnBtnCloseBottomClick);
  on_click("GroupBuy/GroupInfo/btnBuy", &ScienceCoinView::OnBtnBuyClick);
  on_click("GroupBuy/picMask", &ScienceCoinView::OnBtnCloseBuyClick);
  on_click("GroupTop/btnReset", &ScienceCoinView::OnBtnResetClick);
  on_click("GroupReset/GroupInfo/btnYes", &ScienceCoinView::OnBtnResetYesClick);
  on_click("GroupReset/picMask", &ScienceCoinView::OnBtnResetCloseClick);
  for (size_t i = 0; i < lblCoins_.size(); ++i) {
    on_click(fmt::format("GroupTop/GroupScienceCoin{}/btnAdd", i + 1),
             &ScienceCoinView::OnBtnAddScienceCoinClick);
  }
}

void ScienceCoinView::OnBtnUnlockClick() {
  PlaySoundManager::PlayButtonSound();
  OnUnlock();
}

void ScienceCoinView::OnBtnCloseBottomClick() {
  PlaySoundManager::PlayButtonSound();
  SetSelectItem(nullptr);
}

void ScienceCoinView::OnBtnBuyClick() {
  PlaySoundManager::PlayButtonSound();
  // The selection is tested first, so no diamonds go without a node to credit. When SpendDiamonds
  // returns false, the panel stays up and no coins are added.
  if (!selectItem_ || !SpendDiamonds(DiamondPriceOf(buyCount_))) return;
  Playerinfo::Instance().AddScienceCoin(selectItem_->mainlandID, buyCount_);
  // The coins just added are the shortfall that OfferCoins recorded, so this second attempt can
  // now pay.
  OnUnlock();
  groupBuy_->SetActive(false);
}

void ScienceCoinView::OnBtnCloseBuyClick() {
  PlaySoundManager::PlayButtonSound();
  groupBuy_->SetActive(false);
}

void ScienceCoinView::OnBtnResetClick() {
  PlaySoundManager::PlayButtonSound();
  RefreshDiamonds();
  groupReset_->SetActive(true);
}

void ScienceCoinView::OnBtnResetYesClick() {
  PlaySoundManager::PlayButtonSound();
  if (!SpendDiamonds(kResetPrice)) return;
  Playerinfo::Instance().ResetScienceCoin();
  // Redrawn after the reset, from data that each node looks up afresh; the reset button goes too
  // if no node is left unlocked.
  RefreshItem();
  SetSelectItem(nullptr);
  groupReset_->SetActive(false);
}

void ScienceCoinView::OnBtnResetCloseClick() {
  PlaySoundManager::PlayButtonSound();
  groupReset_->SetActive(false);
}

// One handler serves the add buttons of all three continents, and opens the shop whichever was
// tapped.
void ScienceCoinView::OnBtnAddScienceCoinClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<ShopView>();
}

void ScienceCoinView::OnNodeUnlock() {
  const int count = UnlockedCount();
  btnReset_->SetActive(count > 0);
  // Only a new record is logged. With a best of 7, unlocking again after a reset stays silent
  // until an eighth node is open.
  if (count <= PlayerPrefsTools::GetInt(kBestCountKey)) return;
  PlayerPrefsTools::SetData(kBestCountKey, count);
  SDKManager::LogEvent(VOQPoint::researchnum, std::to_string(count));
}

void ScienceCoinView::RefreshCoins() {
  // Continent ids start at 1 in the order of the labels, so lblCoins_[0] shows continent 1.
  int mainland_id = 1;
  for (Label* const label : lblCoins_) {
    label->SetText(std::to_string(Playerinfo::Instance().GetScienceCoin(mainland_id++)));
  }
}

void ScienceCoinView::RefreshDiamonds() {
  for (const Node* const panel : {groupReset_, groupBuy_}) {
    panel->At<Label>("GroupInfo/GroupDiamond/picBg/lblValue")
        .SetText(std::to_string(Playerinfo::Instance().Diamond()));
  }
}

void ScienceCoinView::RefreshLock() { lock_->Refresh(); }

// Needs a selected node, whose continent picks the icon. The count is kept because OnBtnBuyClick
// charges for it and credits it.
void ScienceCoinView::OfferCoins(int count) {
  buyCount_ = count;
  RefreshDiamonds();
  const Node& panel = groupBuy_->At("GroupInfo");
  panel.At<Label>("lblBuyCount")
      .SetText(ReplaceAll(LanguageManager::ToString(text::kResearchCoinsMissing), "XXX",
                          std::to_string(count)));
  panel.At<Image>("lblBuyCount/picIcon")
      .SetSprite(ResourceManager::LoadTextureByMainland(GameConfigs::ScienceCoinIcon,
                                                        selectItem_->mainlandID));
  panel.At<Label>("btnBuy/lblPrice").SetText(std::to_string(DiamondPriceOf(count)));
  groupBuy_->SetActive(true);
}

int ScienceCoinView::UnlockedCount() const {
  return static_cast<int>(std::ranges::count_if(
      listItem_, [](const ScienceCoinItem* item) { return item->Data().IsUnlock(); }));
}

}  // namespace deepworks

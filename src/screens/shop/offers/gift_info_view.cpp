/*
 * Turns an offer's list of rewards into rows of picture, count and words, next to the price and a
 * header that fits the product. OnOpen looks up the offer and picks the header, then ShowRewards
 * passes each reward through Describe to ShowRow. Describe yields nothing for a reward it cannot
 * show. The nodes found in InitView are shared by the other methods, and OnOpen uses them only
 * after the base has opened. A purchase goes through PaymentManager, whose callback closes the
 * view.
 */
#include "screens/shop/offers/gift_info_view.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"
#include "screens/shop/storefront/group_use_prompt.h"
#include "services/store/offers.h"
#include "services/store/payment_manager.h"

namespace deepworks {
namespace {

// By the product's id.
constexpr std::pair<int, std::string_view> kHeaders[] = {
    {offer::kLimitedTimeGift, "GroupLimitedTimeGift"},
    {offer::kDiamondGift, "GroupDiamondGift"},
    {offer::kBoosterGift, "GroupStrengthenItemGift"},
    {offer::kChestGift, "GroupBoxItemGift"},
    {offer::kRewardBoxGift, "GroupRewardBoxItemGift"},
    {offer::kResearchGift, "GroupScienceCionItemGift"},
};

// What one row says.
struct HaveInfo {
  AssetRef<Sprite> icon;
  std::string count;
  std::string description;
};

std::string Text(int id) { return LanguageManager::ToString(id); }

std::string Times(int count) { return fmt::format("X {}", count); }

AssetRef<Sprite> DiamondIcon() { return ResourceManager::LoadTexture(GameConfigs::DiamondIcon); }

// Nothing for a kind of reward that cannot be shown.
std::optional<HaveInfo> Describe(const OfferReward& reward) {
  switch (reward.rewardType) {
    case RewardType::Gold: {
      // The reward's num multiplies the income of the current mine, so the sum follows the income:
      // at an income of 50, a num of 600 stands for 30,000 gold. The count stays at one, since the
      // amount is in the description.
      const double income =
          NumericalFormula::GetScendGoldByMine(GameTools::NowMineId(), /*is_add_multiple=*/true);
      return {
          {ResourceManager::LoadTextureByMainland(GameConfigs::GoldIcon), Times(1),
           LanguageManager::Fill(text::kGoldCount, GameTools::GoldToString(reward.num * income))}};
    }
    case RewardType::Diamond:
      return {{DiamondIcon(), Times(1),
               LanguageManager::Fill(text::kDiamondCount, std::to_string(reward.num))}};
    case RewardType::Box:
      if (const auto* chest = GetDataModule<BoxItemDataModule>()->GetDataByID(reward.itemId)) {
        return {{ResourceManager::LoadTexture(chest->Data.Icon), Times(reward.num),
                 Text(chest->Data.Name)}};
      }
      break;
    case RewardType::ScienceCoin: {
      // A coin id that yields no mainland is shown with the picture and name of mainland 1.
      const int mainland = MainlandOfCoin(reward.itemId).value_or(1);
      return {{ResourceManager::LoadTextureByMainland(GameConfigs::ScienceCoinIcon, mainland),
               Times(reward.num), Text(GameConfigs::DicScienceCoinName[mainland])}};
    }
    case RewardType::StrengthenItem:
      if (const auto* item =
              GetDataModule<StrengthenItemDataModule>()->GetDataByID(reward.itemId)) {
        return {{ResourceManager::LoadTexture(item->Data.Icon), std::to_string(reward.num),
                 BoosterText(text::kGiftBooster, item->Data)}};
      }
      break;
    case RewardType::Admin:
      break;
  }
  return std::nullopt;
}

void ShowRow(Node& row, const std::optional<HaveInfo>& info) {
  row.SetActive(true);
  if (!info) return;
  row.At<Image>("picIcon").SetSprite(info->icon);
  row.At<Label>("lblNum").SetText(info->count);
  row.At<Label>("lblHave").SetText(info->description);
}

}  // namespace

void GiftInfoView::OnOpen(const ViewArgs& values) {
  data_ = &OfferByID(values.Get<int>(0));
  configID_ = data_->Data.ID;
  const Shop_Point& product = ProductOf(*data_).Data;
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &GiftInfoView::OnGameTimer);

  panel_->At("Image").SetActive(configID_ == offer::kLimitedTimeGift);
  // Called once by hand, so that the time left is there before the first timer event.
  OnGameTimer();
  btnBuy_->At<Label>("lblPrice").SetText(product.PriceName);
  // Every header is set, not just the fitting one, so that the header of an earlier opening goes
  // away. The match is on the product's id, while the clock above goes by the offer's id.
  for (const auto& [id, header] : kHeaders) panel_->At(header).SetActive(id == product.ID);
  ShowRewards();
}

void GiftInfoView::InitView() {
  panel_ = &Child("GroupGift");
  // The buy button sits in GroupHave8, one past the seven rows of haveInfoArray_, so hiding the
  // rows leaves it alone.
  btnBuy_ = &panel_->At("GroupInfo/GroupHave8/btnBuy");
  for (int index = 0; index < kRows; ++index) {
    haveInfoArray_[index] = &panel_->At(fmt::format("GroupInfo/GroupHave{}", index + 1));
  }
}

void GiftInfoView::RegisterEvent() {
  Listen(panel_->At<Button>("btnClose").Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(btnBuy_->At<Button>().Clicked(), &GiftInfoView::OnBtnBuyClick);
}

void GiftInfoView::ShowRewards() const {
  // Rows are hidden first because an offer may have fewer rewards than the one shown before: with
  // three rewards, rows four to seven stay hidden.
  for (Node* row : haveInfoArray_) row->SetActive(false);
  if (configID_ == offer::kDiamondGift) {
    // This offer gets one fixed row, and its reward list is not read.
    return ShowRow(*haveInfoArray_[0], {{DiamondIcon(), "", Text(text::kGiftDailyDiamonds)}});
  }
  // Rewards past the seventh are left out, as there is no row to hold them.
  for (int index = 0; const OfferReward& reward : data_->listReward | std::views::take(kRows)) {
    Node& row = *haveInfoArray_[index++];
    ShowRow(row, Describe(reward));
    // Only the height comes from the reward; the width is kept.
    row.SetSize({row.Size().x, reward.height});
  }
}

void GiftInfoView::OnBtnBuyClick() {
  PaymentManager::Instance->BuyShopItem(configID_, [view = Handle<GiftInfoView>(this)] {
    if (view) view->OnClose();
  });
}

void GiftInfoView::OnGameTimer() {
  if (configID_ != offer::kLimitedTimeGift) return;
  panel_->At<Label>("Image/lblTime")
      .SetText(GameTools::TimeToString(Playerinfo::Instance().LimitedTimeGiftTime()));
}

}  // namespace deepworks

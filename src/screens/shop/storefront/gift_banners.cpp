/*
 * Draws a gift banner from its config entry and, on a tap, opens the gift's detail view by that
 * entry's ID. RefreshItem keeps a pointer to the entry instead of a copy, so it has to run before
 * a tap and the entry has to outlive the banner's use. The time-limited banner adds a countdown,
 * redrawn at each GameTimer event.
 */
#include "screens/shop/storefront/gift_banners.h"

#include "data/shop_modules.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "screens/shop/offers/gift_info_view.h"

namespace deepworks {

void ShopGiftItemBase::RefreshItem(const ShopConfigDataItem& data) {
  configData_ = &data;
  btnBuy_->At<Image>().SetSprite(ResourceManager::LoadTexture(data.Data.Icon));
}

void ShopGiftItemBase::InitView() { btnBuy_ = &Child("BG/btnLimitedTimeGift"); }

void ShopGiftItemBase::RegisterEvent() {
  Listen(btnBuy_->At<Button>().Clicked(), &ShopGiftItemBase::OnBtnBuyClick);
}

void ShopGiftItemBase::OnBtnBuyClick() {
  ViewManager::Instance().OpenView<GiftInfoView>(configData_->Data.ID);
}

void ShopLimitedTimeGift::RefreshItem(const ShopConfigDataItem& data) {
  ShopGiftItemBase::RefreshItem(data);
  // Fills in the countdown at once instead of leaving it until the next timer event.
  OnGameTimer();
}

void ShopLimitedTimeGift::RegisterEvent() {
  // Hooks up the buy button, which this override would otherwise leave dead.
  ShopGiftItemBase::RegisterEvent();
  Listen(EventNameList::GameTimer, &ShopLimitedTimeGift::OnGameTimer);
}

void ShopLimitedTimeGift::OnGameTimer() {
  Child<Label>("lblTime")->SetText(
      GameTools::TimeToString(Playerinfo::Instance().LimitedTimeGiftTime()));
}

}  // namespace deepworks

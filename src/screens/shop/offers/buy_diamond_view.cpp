/*
 * Looks up the offer by the id it is opened with, fills in its name, picture and price, and passes
 * a tap on the buy button to PaymentManager, whose callback plays the diamonds and closes the
 * view.
 */
#include "screens/shop/offers/buy_diamond_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/resource_manager.h"
#include "screens/common/rewards.h"
#include "services/store/offers.h"
#include "services/store/payment_manager.h"

namespace deepworks {

void BuyDiamondView::OnOpen(const ViewArgs& values) {
  // Kept for the whole opening, because the purchase later takes its id from here.
  configData_ = &OfferByID(values.Get<int>(0));
  ViewBase::OnOpen(values);
  panel_->At<Label>("lblBuyCount").SetText(configData_->Data.Name);
  panel_->At<Image>("picIcon").SetSprite(ResourceManager::LoadTexture(configData_->Data.Icon));
  panel_->At<Label>("btnBuy/lblPrice").SetText(ProductOf(*configData_).Data.PriceName);
}

void BuyDiamondView::InitView() { panel_ = &Child("GroupBuy/GroupInfo"); }

void BuyDiamondView::RegisterEvent() {
  Listen(Child<Button>("GroupBuy/picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(panel_->At<Button>("btnBuy").Clicked(), &BuyDiamondView::OnBtnBuyClick);
}

void BuyDiamondView::OnBtnBuyClick() {
  PaymentManager::Instance->BuyShopItem(configData_->Data.ID,
                                        [view = Handle<BuyDiamondView>(this)] {
                                          // The payment may finish after the view is gone; the
                                          // handle then tests false and nothing is touched.
                                          if (view) view->BuyCallBack();
                                        });
}

void BuyDiamondView::BuyCallBack() {
  PlayDiamonds();
  OnClose();
}

}  // namespace deepworks

/*
 * Runs a purchase from the tap in the shop to the reward screens. BuyShopItem keeps the call-back,
 * starts the wait and hands the product id to PurchaseStore, whose answer comes back through
 * PayBackSucessAsID or PayBackError; either way the wait is over. The offer is granted first and
 * announced second, and the announcement uses up the stored call-back. An answer can also come
 * with no purchase running, so the offer is found by its product id and not by the last request.
 */
#include "services/store/payment_manager.h"

#include <stdexcept>
#include <utility>

#include "data/data_module_manager.h"
#include "economy/game_configs.h"
#include "economy/reward_screens.h"
#include "engine/core/guard.h"
#include "framework/views/tips_view.h"
#include "framework/views/view_manager.h"
#include "services/analytics/idle_loggers.h"
#include "services/analytics/milestones.h"
#include "services/sdk_manager.h"
#include "services/store/offer_grant.h"
#include "services/store/offers.h"
#include "services/store/purchase_screens.h"
#include "services/store/purchase_store.h"

namespace deepworks {
namespace {

// Of the offers from 1 on.
constexpr std::array kOfferTokens = {AJPoint::Shop_01, AJPoint::Shop_02, AJPoint::Shop_03,
                                     AJPoint::Shop_04, AJPoint::Shop_05, AJPoint::Shop_06,
                                     AJPoint::Shop_07, AJPoint::Shop_08, AJPoint::Shop_09,
                                     AJPoint::Shop_10, AJPoint::Shop_11, AJPoint::Shop_12};

void LogOffer(std::string_view event, int offer_id) {
  SDKManager::LogEvent(event, std::to_string(offer_id));
  SDKManager::LogQuest(offer_id, QuestStatus::START, QuestType::MAIN, event, "");
}

void LogPayment(const Shop_Point& product) {
  if (milestone::kPurchaseInADay.Reach()) {
    SecondAnalyticsManager::LogEvent(SecondAnalyticsPoint::fb_payment);
  }
  SDKManager::LogPayment("", product.Price, 0, product.AndroidIDs, 0);
}

void ShowGrant(int offer_id, const GrantedMoney& money) {
  TipsView::ShowTips(GameConfigs::Tip_BuySuccesd);
  PurchaseScreens& screens = Port<PurchaseScreens>::Get();
  if (offer_id == offer::kDiamondGift) screens.CheckDiamondGift();
  if (offer_id == offer::kLimitedTimeGift) screens.HideNewUserGift();
  RewardScreens& rewards = Port<RewardScreens>::Get();
  if (money.diamonds) rewards.ShowMoney(CurrencyType::Diamond, std::nullopt);
  if (money.gold) rewards.ShowMoney(CurrencyType::Gold, money.gold);
  screens.RefreshShopGifts();
}

}  // namespace

void PaymentManager::BuyShopItem(int configId, std::function<void()> callBack) {
  if (!GameConfigs::IsOpenPurchase() || !isOnPay || isPaying_) return;
  LogDebug("Buying offer {}", configId);
  std::string product_id;
  // The lookup precedes any change of state, so an unknown offer leaves an earlier call-back in
  // place and shows just the failure tip.
  try {
    product_id = ProductOf(OfferByID(configId)).Data.AndroidIDs;
  } catch (const std::out_of_range& failure) {
    Log(LogLevel::kError, failure.what());
    return PayBackError();
  }
  CallBack_ = std::move(callBack);
  // The wait starts before the request, because PurchaseProduct can refuse at once and call
  // PayBackError before it returns. Started afterwards, the loading screen would stay up.
  SetPaying(true);
  LogOffer(VOQPoint::Shop_Click, configId);
  PurchaseStore::Instance->PurchaseProduct(product_id);
}

bool PaymentManager::PayBackSucessAsID(std::string_view productID, std::string_view transactionID) {
  if (IsTransactionGranted(transactionID)) {
    LogInfo("The purchase of {} has been granted before", productID);
    // The store answers a new request for the product with the order that it still holds.
    if (isPaying_) PayBackError();
    // The answer is true again, so that ProcessPurchase completes an order whose grant was already
    // made.
    return true;
  }
  const auto* const offer = GetDataModule<ShopConfigModule>()->GetConfigDataByProductID(productID);
  GrantedMoney money;
  try {
    // Thrown to be caught just below, so that a missing offer leaves the same way as a failed
    // grant: a log line, the tip, and false, which keeps the order pending.
    if (!offer) throw std::runtime_error("no offer has that product");
    money = GrantOffer(*offer, transactionID);
  } catch (const std::exception& failure) {
    LogError("Cannot grant {}: {}", productID, failure.what());
    PayBackError();
    return false;
  }
  // The wait ends before the announcement, since BuyShopItem does nothing while isPaying_ is set
  // and the call-back may want to buy again.
  SetPaying(false);
  Guarded([&] { Announce(*offer, money); });
  return true;
}

void PaymentManager::PayBackError(std::string_view) {
  SetPaying(false);
  TipsView::ShowTips(GameConfigs::Tip_FailedPurchase);
}

PaymentManager::ProductIds PaymentManager::GetIDs() {
  const auto* const shop = GetDataModule<ShopConfigModule>();
  return shop ? shop->GetConsumeItemID(/*is_android=*/true) : ProductIds();
}

void PaymentManager::ADJustLog(int configId) {
  // Offer 1 takes the first token and offer 12 the last; 0 and 13 report nothing.
  if (configId >= 1 && configId <= std::ssize(kOfferTokens)) {
    SDKManager::LogAdjust(kOfferTokens[configId - 1]);
  }
}

void PaymentManager::SetPaying(bool paying) {
  isPaying_ = paying;
  ViewManager::Instance().ShowLoading(paying);
}

void PaymentManager::Announce(const ShopConfigDataItem& offer, const GrantedMoney& money) {
  const int id = offer.Data.ID;
  LogOffer(VOQPoint::Shop_Buy, id);
  ShowGrant(id, money);
  // Emptied before it runs: a call-back that buys again stores a new one in CallBack_, and
  // clearing that afterwards would lose it.
  if (const auto call_back = std::exchange(CallBack_, nullptr)) call_back();
  LogPayment(ProductOf(offer).Data);
  Raise(EventNameList::OnBuySuccesdEvent, id);
}

}  // namespace deepworks

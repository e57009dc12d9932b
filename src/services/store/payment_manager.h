// Buys the store's offers for real money, one at a time, and grants what was paid for.
//
//   PaymentManager::Instance->BuyShopItem(offer::kRewardBoxGift, [view = Handle(this)] {...});
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/persistent.h"

namespace deepworks {

struct GrantedMoney;
struct ShopConfigDataItem;

class PaymentManager : public Persistent<PaymentManager> {
 public:
  // Each is "1" for a consumable or "0", and a product's id.
  using ProductIds = std::vector<std::array<std::string, 2>>;

  // A second switch, beside GameConfigs::IsOpenPurchase.
  static constexpr bool isOnPay = true;

  // Does nothing while purchases are off or one is running. `callBack` runs once, after the next
  // grant. That can come after a reload, so it must hold its screen by a Handle.
  void BuyShopItem(int configId, std::function<void()> callBack = {});
  bool IsPaying() const { return isPaying_; }

  // Grants and saves the offer of a paid product, and then tells the player. True when the
  // transaction has been granted, now or earlier; otherwise nothing has changed.
  bool PayBackSucessAsID(std::string_view productID, std::string_view transactionID);
  // Ends the wait with the failure tip. The call-back stays, for a purchase that was only deferred.
  void PayBackError(std::string_view error = {});

  // The catalogue; empty while the tables are not loaded.
  static ProductIds GetIDs();
  // Neither store keeps a list of its own.
  static std::optional<ProductIds> GetAdroidIDs() { return std::nullopt; }
  static std::optional<ProductIds> GetIOSIDs() { return std::nullopt; }
  // Reports the offer's attribution token, if it has one.
  static void ADJustLog(int configId);

 private:
  void SetPaying(bool paying);
  void Announce(const ShopConfigDataItem& offer, const GrantedMoney& money);

  bool isPaying_ = false;
  std::function<void()> CallBack_;
};

}  // namespace deepworks

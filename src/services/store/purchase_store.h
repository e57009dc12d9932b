// The game's side of the app store: it registers the catalogue, asks for purchases and hears the
// answers. They are taken only while the game is being played, when a grant can be saved.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/store.h"
#include "framework/persistent.h"

namespace deepworks {

class PurchaseStore : public Persistent<PurchaseStore>, private StoreListener {
 public:
  // The store then also reports every paid purchase that has not been completed.
  void InitializePurchasing();
  bool IsInitalized() const { return m_Controller_ && m_StoreExtensionProvider_; }

  // Every outcome ends in PaymentManager. The second argument is not used.
  void PurchaseProduct(std::string_view productID, std::string_view itemID = {});
  void ConfirmPending(const Product* product);
  void LogProductDefinitions() const;

 private:
  void OnFirstFrame() override { InitializePurchasing(); }
  void OnFrame() override;

  void OnInitializeFailed(InitializationFailure reason) override;
  PurchaseProcessing ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, std::string_view reason) override;
  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
  void OnDeferred(const Product& product) override;

  // Null unless it can be bought.
  const Product* FindAvailable(std::string_view productID) const;

  StoreController* m_Controller_ = nullptr;
  StoreExtensions* m_StoreExtensionProvider_ = nullptr;
  std::string m_LastTransactionID_;
  // It outlasts the player's wait when a purchase is deferred.
  bool m_PurchaseInProgress_ = false;
};

}  // namespace deepworks

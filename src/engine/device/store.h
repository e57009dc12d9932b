// The device's app store, which sells products for real money. It keeps a paid purchase, and
// reports it at every initialisation, until the application says that it has been dealt with.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ProductType { kConsumable, kNonConsumable };

struct ProductDefinition {
  std::string id;
  // What the store itself calls the product.
  std::string store_specific_id;
  ProductType type = ProductType::kConsumable;
  bool enabled = true;
};

struct Product {
  ProductDefinition definition;
  bool available = false;
  // In the player's language and currency.
  std::string title;
  std::string description;
  std::string currency_code;
  double price = 0;
  std::string price_text;
  // Both are empty unless a purchase is being reported. The receipt is a secret.
  std::string transaction_id;
  std::string receipt;
};

enum class InitializationFailure { kPurchasingUnavailable, kNoProductsAvailable, kAppNotKnown };
enum class PurchaseProcessing { kComplete, kPending };

class StoreController {
 public:
  virtual ~StoreController() = default;

  virtual std::span<const Product> Products() const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  // Completes a purchase that the listener left pending.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// What the store knows of the last purchase that failed.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;

  virtual std::string LastErrorCode() const = 0;
  // Empty when the store gave none.
  virtual std::string LastFailureMessage() const = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitializeFailed(InitializationFailure reason) = 0;
  virtual PurchaseProcessing ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, std::string_view reason) = 0;
  // Both last as long as the store.
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  // The purchase waits for somebody's consent, and is processed or fails once that is settled.
  virtual void OnDeferred(const Product& product) = 0;
};

class Store {
 public:
  virtual ~Store() = default;

  virtual void Initialize(std::vector<ProductDefinition> catalogue) = 0;
  // Gives the listener the oldest answer that has arrived, if there is one. Answers wait until they
  // are asked for, so none reaches an application that is not ready for it.
  virtual void Deliver(StoreListener& listener) = 0;
};

}  // namespace engine

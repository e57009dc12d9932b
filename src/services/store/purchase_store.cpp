/*
 * Links the device's Store with PaymentManager. InitializePurchasing sends the catalogue, and
 * OnInitialized brings the controller and the extensions, without which PurchaseProduct refuses. A
 * purchase that has started is answered through ProcessPurchase, OnPurchaseFailed or OnDeferred,
 * and OnFrame is where the store gets to deliver to this listener. One flag blocks a second
 * request until the first is processed or has failed.
 */
#include "services/store/purchase_store.h"

#include <utility>
#include <vector>

#include "economy/game_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "services/store/payment_manager.h"

namespace deepworks {
namespace {

Store& TheStore() { return Engine::Current().Device().store; }

void Refuse(std::string_view why) {
  Log(LogLevel::kWarning, why);
  PaymentManager::Instance->PayBackError(why);
}

std::string_view Explain(InitializationFailure reason) {
  switch (reason) {
    case InitializationFailure::kPurchasingUnavailable:
      return "Billing disabled!";
    case InitializationFailure::kNoProductsAvailable:
      return "No products available for purchase!";
    case InitializationFailure::kAppNotKnown:
      return "Is your App correctly uploaded on the relevant publisher console?";
  }
  // Reached only by a value outside the enumeration. With no default label, a compiler can warn
  // when a new reason is not handled.
  return {};
}

}  // namespace

void PurchaseStore::InitializePurchasing() {
  std::vector<ProductDefinition> catalogue;
  for (const auto& [kind, id] : PaymentManager::GetIDs()) {
    // A product of another kind is left out of the catalogue, since its type would have to be
    // guessed.
    if (kind != "0" && kind != "1") continue;
    // One id serves as the game's own and as the store-specific one, so ProcessPurchase can pass
    // it straight on to find the offer.
    catalogue.push_back(
        {id, id, kind == "1" ? ProductType::kConsumable : ProductType::kNonConsumable});
  }
  TheStore().Initialize(std::move(catalogue));
}

void PurchaseStore::PurchaseProduct(std::string_view productID, std::string_view) {
  if (!IsInitalized()) {
    // The request is not kept for later. The player gets the failure tip now and has to buy again
    // once the new initialization has succeeded.
    Refuse("BuyProductID FAIL. Not initialized.");
    return InitializePurchasing();
  }
  // PaymentManager's own check does not cover this: after a deferral its wait is over while this
  // flag is still set.
  if (m_PurchaseInProgress_) return Refuse("Please wait, purchase in progress");
  const Product* const product = FindAvailable(productID);
  if (!product) {
    return Refuse(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  // Set ahead of the call, so that an answer given from within it would clear the flag and not be
  // overwritten.
  m_PurchaseInProgress_ = true;
  m_Controller_->InitiatePurchase(*product);
}

void PurchaseStore::ConfirmPending(const Product* product) {
  if (IsInitalized() && product) m_Controller_->ConfirmPendingPurchase(*product);
}

void PurchaseStore::LogProductDefinitions() const {
  if (!IsInitalized()) return;
  for (const Product& product : m_Controller_->Products()) {
    const ProductDefinition& definition = product.definition;
    LogInfo("id: {0}\nstore-specific id: {1}\ntype: {2}\nenabled: {3}\n", definition.id,
            definition.store_specific_id,
            definition.type == ProductType::kConsumable ? "Consumable" : "NonConsumable",
            definition.enabled ? "enabled" : "disabled");
  }
}

void PurchaseStore::OnFrame() {
  if (GameManager::Instance().IsPlaying()) TheStore().Deliver(*this);
}

void PurchaseStore::OnInitializeFailed(InitializationFailure reason) {
  LogWarning("Billing failed to initialize!");
  Log(LogLevel::kWarning, Explain(reason));
}

PurchaseProcessing PurchaseStore::ProcessPurchase(const Product& product) {
  LogInfo("Purchase OK: {}", product.definition.id);
  m_LastTransactionID_ = product.transaction_id;
  // Cleared before PaymentManager is told, because a successful grant runs the buyer's call-back,
  // which may ask for the next purchase. A grant that fails gives kPending, so the order stays
  // open and is reported again after a later initialization.
  m_PurchaseInProgress_ = false;
  return PaymentManager::Instance->PayBackSucessAsID(product.definition.id, m_LastTransactionID_)
             ? PurchaseProcessing::kComplete
             : PurchaseProcessing::kPending;
}

void PurchaseStore::OnPurchaseFailed(const Product& product, std::string_view reason) {
  LogWarning("Purchase failed: {}", product.definition.id);
  Log(LogLevel::kWarning, reason);
  // The extensions add details to the log only; the failure is passed on without them as well.
  if (const StoreExtensions* const details = m_StoreExtensionProvider_) {
    LogWarning("Store specific error code: {}", details->LastErrorCode());
    const std::string message = details->LastFailureMessage();
    if (!message.empty()) LogWarning("Purchase failure description message: {}", message);
  }
  m_PurchaseInProgress_ = false;
  PaymentManager::Instance->PayBackError(reason);
}

void PurchaseStore::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  LogDebug("Billing succeed to initialize!");
  // Just the addresses are kept, so the store has to keep both objects alive for as long as
  // purchases are made.
  m_Controller_ = &controller;
  m_StoreExtensionProvider_ = &extensions;
  LogDebug("Available items:");
  for (const Product& item : controller.Products()) {
    if (!item.available) continue;
    LogDebug("{} - {} - {} - {} - {} - {}", item.title, item.description, item.currency_code,
             item.price, item.price_text, item.transaction_id);
  }
}

void PurchaseStore::OnDeferred(const Product& product) {
  LogInfo("Purchase deferred: {}", product.definition.id);
  PaymentManager::Instance->PayBackError();
}

const Product* PurchaseStore::FindAvailable(std::string_view productID) const {
  for (const Product& product : m_Controller_->Products()) {
    if (product.available && product.definition.id == productID) return &product;
  }
  return nullptr;
}

}  // namespace deepworks

// What answers on a desktop in place of an app store. No money moves. Its open orders are kept in
// "sandbox_store.txt" in the data folder, so that it reports them again after a restart.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/clock.h"
#include "engine/device/store.h"
#include "platform/call_log.h"
#include "platform/storage/data_folder.h"

namespace platform {

class SandboxStore final : public engine::Store,
                           private engine::StoreController,
                           private engine::StoreExtensions {
 public:
  enum class Verdict { kApprove, kFail, kDefer };

  SandboxStore(const DataFolder& folder, const engine::Clock& clock, CallLog* calls = nullptr);

  void Initialize(std::vector<engine::ProductDefinition> catalogue) override;
  void Deliver(engine::StoreListener& listener) override;

  // Approves or fails every order that was deferred.
  void SettleDeferred(bool approve);

  // What becomes of a new order. Asking for a product whose order is open repeats that order.
  Verdict verdict = Verdict::kApprove;
  // When set, an initialisation fails for this reason.
  std::optional<engine::InitializationFailure> outage;
  // A completion does not reach the store, as when the connection drops.
  bool loses_completions = false;

 private:
  struct Order {
    std::string transaction_id;
    std::string product_id;
    bool paid = false;
  };

  std::span<const engine::Product> Products() const override { return products_; }
  void InitiatePurchase(const engine::Product& product) override;
  void ConfirmPendingPurchase(const engine::Product& product) override;
  std::string LastErrorCode() const override { return "declined"; }
  std::string LastFailureMessage() const override { return "The sandbox declined the order"; }

  // Also for a product that has left the catalogue.
  engine::Product ProductOf(const std::string& id) const;
  void Report(const Order& order);
  void ReportFailure(const std::string& product_id);
  void Record(std::string name, std::vector<std::string> args) const;

  void Load();
  bool Save() const;

  const DataFolder& folder_;
  const engine::Clock& clock_;
  CallLog* calls_;
  std::vector<engine::Product> products_;
  std::vector<Order> orders_;
  int order_count_ = 0;
  std::deque<std::function<void(engine::StoreListener&)>> answers_;
};

}  // namespace platform

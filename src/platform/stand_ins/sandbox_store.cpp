/*
 * Acts as a store whose answers arrive later. Initialize, InitiatePurchase and SettleDeferred
 * queue closures in answers_, and each Deliver runs the oldest one on the listener. An order stays
 * in orders_, which Save mirrors to the file, until its purchase is confirmed or its deferral is
 * refused.
 */
#include "platform/stand_ins/sandbox_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

using engine::Product;
using engine::StoreListener;

// The count of orders ever made, then a line for each open one: transaction, product, paid.
constexpr char kFile[] = "sandbox_store.txt";

}  // namespace

SandboxStore::SandboxStore(const DataFolder& folder, const engine::Clock& clock, CallLog* calls)
    : folder_(folder), clock_(clock), calls_(calls) {
  Load();
}

void SandboxStore::Initialize(std::vector<engine::ProductDefinition> catalogue) {
  std::vector<std::string> ids;
  products_.clear();
  for (const engine::ProductDefinition& definition : catalogue) {
    ids.push_back(definition.id);
    products_.push_back({.definition = definition,
                         .available = definition.enabled,
                         .title = definition.id,
                         .description = "A sandbox product",
                         .currency_code = "XTS",
                         .price_text = "0.00"});
  }
  Record("Initialize", std::move(ids));

  // The reason is copied, so a later change to outage does not alter the queued answer. No open
  // orders are reported after a failure.
  if (outage) {
    answers_.emplace_back([reason = *outage](StoreListener& to) { to.OnInitializeFailed(reason); });
    return;
  }
  answers_.emplace_back([this](StoreListener& to) { to.OnInitialized(*this, *this); });
  // These follow OnInitialized in the queue. Deferred orders stay quiet until SettleDeferred.
  for (const Order& order : orders_) {
    if (order.paid) Report(order);
  }
}

void SandboxStore::Deliver(StoreListener& listener) {
  if (answers_.empty()) return;
  // The answer leaves the queue before it runs, as the listener may start a purchase that queues
  // more.
  const auto answer = std::move(answers_.front());
  answers_.pop_front();
  answer(listener);
}

void SandboxStore::SettleDeferred(bool approve) {
  for (Order& order : orders_) {
    if (order.paid) continue;
    // Set before Report, which copies the order. When refused, the orders are erased after the
    // loop, since ReportFailure still needs their product ids.
    order.paid = approve;
    approve ? Report(order) : ReportFailure(order.product_id);
  }
  std::erase_if(orders_, [](const Order& order) { return !order.paid; });
  Save();
}

void SandboxStore::InitiatePurchase(const Product& product) {
  const std::string& id = product.definition.id;
  Record("InitiatePurchase", {id});
  const auto open = std::ranges::find(orders_, id, &Order::product_id);
  // The verdict has no say here: a paid order is delivered again under its old transaction id, a
  // deferred one is announced as deferred again.
  if (open != orders_.end()) return Report(*open);
  if (verdict == Verdict::kFail) return ReportFailure(id);

  // The time keeps the ids apart even if the file, and with it the count, is lost.
  orders_.push_back({fmt::format("{}-{}", clock_.Now().time_since_epoch().count(), ++order_count_),
                     id, verdict == Verdict::kApprove});
  // The order is written before it is reported, so the listener does not hear of a purchase that a
  // restart would forget. If writing fails the order is withdrawn, but its number stays used.
  if (Save()) return Report(orders_.back());
  orders_.pop_back();
  ReportFailure(id);
}

void SandboxStore::ConfirmPendingPurchase(const Product& product) {
  Record("ConfirmPendingPurchase", {product.definition.id});
  // The order stays open and is reported again by the next successful Initialize.
  if (loses_completions) return;
  // Matched by transaction, not by product id, so the product passed in must be the one that
  // Report filled in.
  std::erase_if(orders_,
                [&](const Order& order) { return order.transaction_id == product.transaction_id; });
  Save();
}

Product SandboxStore::ProductOf(const std::string& id) const {
  for (const Product& product : products_) {
    if (product.definition.id == id) return product;
  }
  return {.definition = {.id = id, .store_specific_id = id}};
}

void SandboxStore::Report(const Order& order) {
  // The order is captured by value because orders_ may change before delivery. If the listener
  // answers anything but kComplete, the order stays open until it confirms through the controller
  // that OnInitialized gave it.
  answers_.emplace_back([this, order](StoreListener& to) {
    Product product = ProductOf(order.product_id);
    if (!order.paid) return to.OnDeferred(product);
    product.transaction_id = order.transaction_id;
    product.receipt = "sandbox-receipt-" + order.transaction_id;
    if (to.ProcessPurchase(product) == engine::PurchaseProcessing::kComplete) {
      ConfirmPendingPurchase(product);
    }
  });
}

void SandboxStore::ReportFailure(const std::string& product_id) {
  answers_.emplace_back([product = ProductOf(product_id)](StoreListener& to) {
    to.OnPurchaseFailed(product, "Payment declined");
  });
}

void SandboxStore::Record(std::string name, std::vector<std::string> args) const {
  if (calls_) calls_->Record({recipient::kStore, std::move(name), std::move(args)});
}

void SandboxStore::Load() {
  std::ifstream file(folder_.PathOf(kFile));
  // With no file yet the read fails, the count stays 0 and the loop ends at once.
  file >> order_count_;
  for (Order order; file >> order.transaction_id >> order.product_id >> order.paid;) {
    orders_.push_back(order);
  }
}

bool SandboxStore::Save() const {
  std::string text = fmt::format("{}\n", order_count_);
  for (const Order& order : orders_) {
    // The flag is written as 1 or 0, the form that Load reads back into a bool.
    text += fmt::format("{} {} {:d}\n", order.transaction_id, order.product_id, order.paid);
  }
  try {
    folder_.WriteAtomically(kFile, text);
    return true;
  } catch (const std::runtime_error& failure) {
    engine::LogWarning("The sandbox store cannot keep its orders: {}", failure.what());
    return false;
  }
}

}  // namespace platform

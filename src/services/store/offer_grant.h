// Hands over a paid offer: wholly and saved, or not at all, and only once for one transaction.
#pragma once

#include <optional>
#include <string_view>

namespace deepworks {

struct ShopConfigDataItem;

// The money among an offer's rewards, for the animation that follows.
struct GrantedMoney {
  std::optional<double> gold;
  bool diamonds = false;
};

bool IsTransactionGranted(std::string_view transaction_id);

// Adds the rewards, sets a gift's bought flag, marks the transaction and commits all that as one
// checkpoint. It shows nothing. Throws std::runtime_error, with everything taken back, on failure.
GrantedMoney GrantOffer(const ShopConfigDataItem& offer, std::string_view transaction_id);

}  // namespace deepworks

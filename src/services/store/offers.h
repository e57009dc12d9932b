// The store's offers that the game knows by their ids, and the way to an offer and its product.
#pragma once

#include "data/shop_modules.h"

namespace deepworks {
namespace offer {

// The diamond packs are the offers from 1 up to this one.
inline constexpr int kLastDiamondPack = 6;
inline constexpr int kLimitedTimeGift = 7;
inline constexpr int kDiamondGift = 8;
inline constexpr int kBoosterGift = 9;
inline constexpr int kChestGift = 11;
inline constexpr int kRewardBoxGift = 12;
inline constexpr int kResearchGift = 13;

}  // namespace offer

// Both throw std::out_of_range when the tables have no such row.
const ShopConfigDataItem& OfferByID(int id);
const ShopPointDataItem& ProductOf(const ShopConfigDataItem& offer);

}  // namespace deepworks

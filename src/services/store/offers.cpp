/*
 * Looks up offers and their products in the shop tables, and turns a missing row into an
 * exception, so that callers get a reference and need no null check.
 */
#include "services/store/offers.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/data_module_manager.h"

namespace deepworks {

const ShopConfigDataItem& OfferByID(int id) {
  if (const auto* offer = GetDataModule<ShopConfigModule>()->GetConfigDataByID(id)) return *offer;
  throw std::out_of_range(fmt::format("There is no offer {}", id));
}

const ShopPointDataItem& ProductOf(const ShopConfigDataItem& offer) {
  // An offer names its product by pointID, which is separate from the offer's own ID.
  const auto* product = GetDataModule<ShopConfigModule>()->GetPointDataByID(offer.Data.pointID);
  if (product) return *product;
  throw std::out_of_range(fmt::format("Offer {} has no product", offer.Data.ID));
}

}  // namespace deepworks

// What is for sale: the entries of the diamond shop, and the store's offers with their products.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/cells.h"
#include "data/data_module.h"
#include "data/ordered_map.h"
#include "data/rows.h"
#include "data/types.h"

namespace deepworks {

struct ShopItemData : DataItemBase<Shop_Item> {
  explicit ShopItemData(const Shop_Item& row);

  double GoldPrice;
  deepworks::ShopType ShopType;
};

class ShopDataModule : public TableModule<ShopItemData> {
 public:
  static constexpr std::string_view kName = "ShopDataModule";
  explicit ShopDataModule(LocalModelManager& tables);

  // The entries of each section that has any.
  OrderedMap<ShopType, std::vector<const ShopItemData*>> dicShopItem;
};

// One offer of the store.
struct ShopConfigDataItem : DataItemBase<Shop_Config> {
  using RewardData = OfferReward;

  explicit ShopConfigDataItem(const Shop_Config& row);

  deepworks::ShopType ShopType;
  bool IsHot;
  bool IsSuperValue;
  std::vector<RewardData> listReward;
};

// One product of the store.
using ShopPointDataItem = DataItemBase<Shop_Point>;

class ShopConfigModule : public DataModuleBase {
 public:
  static constexpr std::string_view kName = "ShopConfigModule";
  explicit ShopConfigModule(LocalModelManager& tables);

  // Each gives null when nothing matches.
  const ShopPointDataItem* GetPointDataByID(int id) const;
  const ShopConfigDataItem* GetConfigDataByID(int id) const;
  const ShopConfigDataItem* GetConfigDataByProductID(std::string_view android_id) const;

  // The store's catalogue: for each offer that has a product, "1" (consumable) or "0", and the
  // product's id in that store.
  std::vector<std::array<std::string, 2>> GetConsumeItemID(bool is_android) const;

  std::vector<ShopConfigDataItem> listShopConfigData;
  std::vector<ShopPointDataItem> listShopPointData;
};

}  // namespace deepworks

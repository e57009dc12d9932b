/*
 * Turns shop table rows into typed entries and joins each store offer to its product through the
 * offer's pointID. The lookups hand out pointers into the module's own lists, so those lists must
 * not change while such a pointer is in use.
 */
#include "data/shop_modules.h"

#include "data/local_model.h"

namespace deepworks {

ShopItemData::ShopItemData(const Shop_Item& row)
    : DataItemBase(row),
      GoldPrice(ReadCell(ParseNumberText, row.GoldPrice)),
      ShopType{row.ShopType} {}

ShopDataModule::ShopDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<Shop_ItemModel>()) {
  // The sections hold addresses of elements in listData, not copies, so listData must keep its
  // elements in place from here on. Within a section the table's order is kept.
  for (const ShopItemData& item : listData) dicShopItem[item.ShopType].push_back(&item);
}

ShopConfigDataItem::ShopConfigDataItem(const Shop_Config& row)
    : DataItemBase(row),
      ShopType{row.ShopType},
      IsHot(row.IsHot == 1),
      IsSuperValue(row.IsSuperValue == 1),
      listReward(ReadCell(ParseOfferRewards, row.Reward)) {}

ShopConfigModule::ShopConfigModule(LocalModelManager& tables)
    : DataModuleBase(kName),
      listShopConfigData(WrapRows<ShopConfigDataItem>(tables.GetModelInstance<Shop_ConfigModel>())),
      listShopPointData(WrapRows<ShopPointDataItem>(tables.GetModelInstance<Shop_PointModel>())) {}

const ShopPointDataItem* ShopConfigModule::GetPointDataByID(int id) const {
  return FindByColumn(listShopPointData, &Shop_Point::ID, id);
}

const ShopConfigDataItem* ShopConfigModule::GetConfigDataByID(int id) const {
  return FindByColumn(listShopConfigData, &Shop_Config::ID, id);
}

const ShopConfigDataItem* ShopConfigModule::GetConfigDataByProductID(
    std::string_view android_id) const {
  for (const ShopConfigDataItem& offer : listShopConfigData) {
    const ShopPointDataItem* const product = GetPointDataByID(offer.Data.pointID);
    // An offer whose pointID matches no product is passed over. If several offers share a product,
    // the first one in the table wins.
    if (product && product->Data.AndroidIDs == android_id) return &offer;
  }
  return nullptr;
}

std::vector<std::array<std::string, 2>> ShopConfigModule::GetConsumeItemID(bool is_android) const {
  std::vector<std::array<std::string, 2>> catalogue;
  for (const ShopConfigDataItem& offer : listShopConfigData) {
    const int kind = offer.Data.ConsumeType;
    const ShopPointDataItem* const product = GetPointDataByID(offer.Data.pointID);
    // Other kinds are dropped along with offers that have no product, so the catalogue can be
    // shorter than the offer list. Kind 1 with is_android false gives "1" and the product's
    // IosIDs.
    if (!product || (kind != 0 && kind != 1)) continue;
    catalogue.push_back(
        {std::to_string(kind), is_android ? product->Data.AndroidIDs : product->Data.IosIDs});
  }
  return catalogue;
}

}  // namespace deepworks

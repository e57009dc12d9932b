/*
 * Maps a kind of reward to its sprite, either from a fixed name in the configuration or from the
 * icon of a row in the table for that kind.
 */
#include "screens/common/reward_icon.h"

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "data/upgrade_modules.h"
#include "economy/game_configs.h"
#include "framework/game_tools.h"
#include "framework/resource_manager.h"

namespace deepworks {
namespace {

// Works for any module whose rows hold Data.Icon. An id without a row gives null rather than a
// failed load.
template <typename Module>
AssetRef<Sprite> IconOfRow(int id) {
  const auto* const item = GetDataModule<Module>()->GetDataByID(id);
  return item ? ResourceManager::LoadTexture(item->Data.Icon) : nullptr;
}

}  // namespace

AssetRef<Sprite> RewardIcon(RewardType type, int item_id) {
  switch (type) {
    case RewardType::Gold:
      return ResourceManager::LoadTextureByMainland(GameConfigs::GoldIcon);
    case RewardType::Diamond:
      return ResourceManager::LoadTexture(GameConfigs::DiamondIcon);
    case RewardType::Box:
      return IconOfRow<BoxItemDataModule>(item_id);
    case RewardType::Admin:
      return IconOfRow<AdministratorsDataModule>(item_id);
    case RewardType::ScienceCoin:
      return IconOfRow<ItemDataModule>(item_id);
    case RewardType::StrengthenItem:
      return IconOfRow<StrengthenItemDataModule>(item_id);
  }
  // Reached by kinds that have no case above.
  return nullptr;
}

AssetRef<Sprite> CurrentScienceCoinIcon() {
  // The coins' rows follow the base id in the order of the continents: continent 2 has the row at
  // base + 2.
  return IconOfRow<ItemDataModule>(GameConfigs::ItemBeforeScienceCoins +
                                   GameTools::NowMainlandId());
}

}  // namespace deepworks

/*
 * Formats gold prices and picks a continent's coin, leaving the look of label and button to
 * ShowAffordable.
 */
#include "screens/common/price_label.h"

#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/resource_manager.h"

namespace deepworks {

bool ShowGoldPrice(Label& label, double price, Button* button) {
  // Gold equal to the price is enough. The same result drives the display and the return value, so
  // they can't disagree.
  const bool affordable = price <= Playerinfo::Instance().Gold();
  label.SetText(GameTools::GoldToString(price));
  ShowAffordable(label, affordable, button);
  return affordable;
}

void ShowGoldIcon(Image& icon, int mainland_id) {
  icon.SetSprite(ResourceManager::LoadTextureByMainland(GameConfigs::GoldIcon, mainland_id));
}

}  // namespace deepworks

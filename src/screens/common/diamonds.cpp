/*
 * Takes the price only from a balance that covers it; one equal to the price is spent to zero.
 */
#include "screens/common/diamonds.h"

#include "economy/player_info.h"
#include "framework/views/tips_view.h"

namespace deepworks {

bool SpendDiamonds(int price) {
  Playerinfo& player = Playerinfo::Instance();
  if (player.Diamond() < price) {
    TipsView::ShowTipLackOfDiamonds(price);
    return false;
  }
  player.SetDiamond(player.Diamond() - price);
  return true;
}

}  // namespace deepworks

// How a granted purchase reaches the screens that still show it as an offer.
#pragma once

#include "framework/port.h"

namespace deepworks {

// A port (framework/port.h). By itself it does nothing.
struct PurchaseScreens {
  virtual ~PurchaseScreens() = default;

  // Has the main screen find out whether today's share of the diamond gift is due.
  virtual void CheckDiamondGift() {}
  virtual void HideNewUserGift() {}
  virtual void RefreshShopGifts() {}
};

}  // namespace deepworks

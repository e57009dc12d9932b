// What the screen framework needs of the game above it.
#pragma once

#include "framework/port.h"

namespace deepworks {

struct ViewPort {
  virtual ~ViewPort() = default;

  virtual void OpenMainScreen() {}
  // Ends the wait for a rewarded video, if there is one.
  virtual void StopVideoWait() {}

  virtual bool ArePurchasesOn() const { return false; }
  virtual int Diamonds() const { return 0; }
  // Opens the purchase screen for a row of the shop configuration.
  virtual void OfferDiamondPack(int /*pack*/) {}
};

}  // namespace deepworks

// The base of every list row and every self-contained part of a screen.
#pragma once

#include "framework/game_component.h"

namespace deepworks {

class ItemBase : public GameComponent {
 protected:
  // These two come at creation, in this order: find the children, then listen.
  virtual void InitView() = 0;
  virtual void RegisterEvent() = 0;
  // Comes at destruction. Subscriptions end by themselves, so there is seldom anything to do.
  virtual void CancelEvent() {}

 private:
  void OnCreate() final {
    InitView();
    RegisterEvent();
  }
  void OnDestroy() final { CancelEvent(); }
};

}  // namespace deepworks

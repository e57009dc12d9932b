// How the rows, panels and workers of a site reach the screens above them. Both are ports
// (framework/port.h).
#pragma once

#include "framework/event_names.h"
#include "framework/port.h"

namespace deepworks {

class GroupElevator;
class MineItem;

// The main screen, which holds the rows and panels.
struct SiteHost {
  virtual ~SiteHost() = default;

  // Each is null when there is none.
  virtual MineItem* GetMineItemByLayer(int /*layer*/) { return nullptr; }
  virtual GroupElevator* LiftPanel() { return nullptr; }

  // Lays the rows out again, and moves the locked-layer panel on.
  virtual void RefreshMineItem() {}
  // Plays the effect of a layer that has just been opened.
  virtual void ShowObsEffect() {}
};

// The screens that the site's buttons open.
struct SiteScreens {
  virtual ~SiteScreens() = default;

  virtual void OpenLevelUp(Workplace /*place*/) {}
  virtual void OpenManagers(Workplace /*place*/) {}
  virtual void OpenBoosters() {}
};

}  // namespace deepworks

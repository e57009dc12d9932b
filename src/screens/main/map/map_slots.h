// The widgets of one site and of one continent on the world map, and what they show.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace deepworks {

class MainlandDataItem;
class MineDataItem;

struct SiteSlot {
  // `map` is the picture that holds all the slots.
  SiteSlot(const Node& map, int mine_id);

  // A site is `reached` when it is the first or the one before it is open.
  void Refresh(const MineDataItem& site, bool reached) const;
  void ShowWhetherAffordable(const MineDataItem& site) const;

  Button& btnMine;
  Node& picMineIcon;
  Node& picMineLight;
  Label& lblMineText;
  Node& picMineLock;
  Image& picMineGoldIcon;
  Image& picMineBg;
  Button& btnMineGo;
  Button& btnMineUnlock;
  // Played forwards, it makes the go button step back.
  Tween& twnGo;
  // What the map centres on to show this site among its neighbours.
  Node& focus;
};

struct MainlandSlot {
  MainlandSlot(const Node& map, int mainland_id);

  void Refresh(const MainlandDataItem& continent) const;
  void ShowWhetherAffordable(const MainlandDataItem& continent) const;

  Node& group;
  Node& clouds;
  Label& lblHint;
  Button& btnMainlandUnlock;
  Node& objBtnMainlandShan;
  Label& lblMainlandUnlockGold;
  Image& picMainlandGoldIcon;
};

}  // namespace deepworks

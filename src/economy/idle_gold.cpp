/*
 * Turns the time that an unlocked site has stood unplayed into gold at its present rate of income;
 * collecting only returns the sum, so crediting it is left to the caller.
 */
#include "economy/idle_gold.h"

#include "data/progress_modules.h"
#include "economy/numerical_formula.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace {

bool IsIdle(const MineDataItem& site) { return site.IsUnlock() && !site.IsNow(); }

}  // namespace

double IdleGold(const MineDataItem& site) {
  if (!IsIdle(site)) return 0;
  return NumericalFormula::GetScendGoldByMine(site.Data.ID, /*is_add_multiple=*/true) *
         GameTools::GetOffLineTime(site.Data.ID, site.MainlandId);
}

double TakeIdleGold(const MainlandDataItem& continent) {
  double sum = 0;
  for (const MineDataItem* site : continent.ListMine) {
    if (!IsIdle(*site)) continue;
    sum += IdleGold(*site);
    // The gold is worked out first, as the new stamp starts the idle time over.
    PlayerPrefsTools::SetData(PlayerPrefsTools::GetMineOffLine(site->Data.ID, site->MainlandId),
                              GameTools::GetTime());
  }
  return sum;
}

}  // namespace deepworks

/*
 * Stores the moment of leaving and, for each unlocked site, the moment its countdowns were last
 * brought up to date, and works out from these how much time they still owe.
 */
#include "economy/quit_times.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"

namespace deepworks::QuitTimes {
namespace {

namespace prefs = PlayerPrefsTools;

std::string CaughtUpKey(int mine_id) { return fmt::format("MineCaughtUp_{}_", mine_id); }

}  // namespace

void Stamp() {
  const std::int64_t now = GameTools::GetTime();
  prefs::SetData(prefs::MineOffLine(), now);
  prefs::SetData(prefs::Application_Quit_Time, now);
  // Without its mark, this site's countdowns are measured from the quit time just stored.
  Engine::Current().Prefs().Delete(CaughtUpKey(GameTools::NowMineId()));
}

int SecondsOwedByCountdowns(int mine_id, int mainland_id) {
  const std::int64_t caught_up = prefs::GetLong(CaughtUpKey(mine_id));
  if (caught_up <= 0) return GameTools::GetOffLineTime(mine_id, mainland_id);
  // A mark at 1000 read at 1600 owes 600 seconds. A clock that was set back owes 0, so no
  // countdown grows.
  return std::max(Saturate(GameTools::GetTime() - caught_up), 0);
}

void MarkSitesCaughtUp() {
  for (const MineDataItem& site : GetDataModule<MineDataModule>()->listData) {
    if (site.IsUnlock()) prefs::SetData(CaughtUpKey(site.Data.ID), GameTools::GetTime());
  }
}

}  // namespace deepworks::QuitTimes

/*
 * Holds the double income time of the current site and adds grants to it and to other sites. The
 * current site has a live countdown, capped by the most it can hold, while the other sites are
 * reached through their stored seconds alone. AddDoubleIncomeTime brings the two together, and
 * LoadDoubleIncome restores the countdown and the terms of a grant.
 */
#include "economy/double_income.h"

#include <algorithm>
#include <limits>

#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr float kNormalIncomeMultiple = 2;
constexpr float kMostMultiple = std::numeric_limits<float>::max();
constexpr int kMostSeconds = std::numeric_limits<int>::max();

}  // namespace

DoubleIncome::DoubleIncome()
    : incomeMultiple_(prefs::PlayerInfo_IncomeMultiple, kNormalIncomeMultiple),
      addDoubleIncomeTimeValue_(prefs::PlayerInfo_AddDoubleIncomeTimeValue),
      maxDoubleIncomeTime_(prefs::PlayerInfo_MaxDoubleIncomeTime),
      doubleIncomeTime_(prefs::PlayerInfo_DoubleIncomeTime) {}

void DoubleIncome::LoadDoubleIncome(int time_away) {
  doubleIncomeTime_.Load();
  // Copied between the load and the catch-up, because afterwards the seconds before the absence
  // are gone.
  DoubleUpTime = DoubleIncomeTime();
  doubleIncomeTime_.CatchUp(time_away);
  // Research only ever raises these, so a stored value below the normal one is refused.
  incomeMultiple_.Load(kNormalIncomeMultiple, kNormalIncomeMultiple, kMostMultiple);
  addDoubleIncomeTimeValue_.Load(GameConfigs::NormalAddDoubleIncomeTimeValue,
                                 GameConfigs::NormalAddDoubleIncomeTimeValue, kMostSeconds);
  maxDoubleIncomeTime_.Load(GameConfigs::NormalMaxDoubleIncomeTime,
                            GameConfigs::NormalMaxDoubleIncomeTime, kMostSeconds);
}

void DoubleIncome::SetDoubleIncomeTime(int seconds) {
  // Only the upper end is capped here. With a most of 7200, a request for 9000 gives 7200.
  doubleIncomeTime_.Set(std::min(seconds, MaxDoubleIncomeTime()));
}

int DoubleIncome::GetDoubleIncomeTime(int mine_id) const {
  return std::max(prefs::GetInt(prefs::GetPlayerInfo_DoubleIncomeTime(mine_id)), 0);
}

void DoubleIncome::SetDoubleIncomeTime(int mine_id, int add_seconds) {
  // The sum stops at the limit of int instead of wrapping to a negative time, which would read
  // back as none.
  const int sum = SaturatingAdd(GetDoubleIncomeTime(mine_id), add_seconds);
  // The live countdown of the current site must follow the stored seconds, and takes the sum
  // through the cap.
  if (mine_id == GameTools::NowMineId()) SetDoubleIncomeTime(sum);
  prefs::SetData(prefs::GetPlayerInfo_DoubleIncomeTime(mine_id), sum);
}

void DoubleIncome::AddDoubleIncomeTime(int mainland_id) {
  const int grant = AddDoubleIncomeTimeValue();
  const MainlandDataItem* const here = GameTools::GetNowMainland();
  // The argument only decides whether the grant is shared; the sites that share it are those of
  // the current continent.
  if (here && GameTools::IsAllUnlockByMainland(mainland_id)) {
    for (const MineDataItem* site : here->ListMine) {
      // The current site is left out because it gets its grant below, and would otherwise get it
      // twice.
      if (site != GameTools::GetNowMine()) SetDoubleIncomeTime(site->Data.ID, grant);
    }
  }
  SetDoubleIncomeTime(SaturatingAdd(DoubleIncomeTime(), grant));
}

}  // namespace deepworks

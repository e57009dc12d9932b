// The keys that are scoped by continent and site.
#include <fmt/core.h>

#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"

namespace deepworks::PlayerPrefsTools {
namespace {

using GameTools::MainlandIdOfMine;
using GameTools::NowMainlandId;
using GameTools::NowMineId;

// The prefix brings its own separator, if it has one: "PlayerInfo_Gold_" with continent 2 gives
// "PlayerInfo_Gold_2_".
std::string ContinentKey(std::string_view prefix, int mainland_id) {
  return fmt::format("{}{}_", prefix, mainland_id);
}

// The underscore between the ids keeps pairs apart: continent 1 with site 12 ends in "1_12_",
// continent 11 with site 2 in "11_2_".
std::string SiteKey(std::string_view prefix, int mainland_id, int mine_id) {
  return fmt::format("{}{}_{}_", prefix, mainland_id, mine_id);
}

}  // namespace

std::string PlayerInfo_Gold() { return PlayerInfo_GoldByMain(NowMainlandId()); }

std::string PlayerInfo_GoldByMain(int mainland_id) {
  return ContinentKey("PlayerInfo_Gold_", mainland_id);
}

std::string PlayerInfo_ScienceCoin() { return GetPlayerInfo_ScienceCoin(NowMainlandId()); }

std::string GetPlayerInfo_ScienceCoin(int mainland_id) {
  return ContinentKey("PlayerInfo_ScienceCoin_", mainland_id);
}

std::string PlayerInfo_BuyScienceCoinCont() {
  return GetPlayerInfo_BuyScienceCoinCont(NowMainlandId());
}

std::string GetPlayerInfo_BuyScienceCoinCont(int mainland_id) {
  return ContinentKey("PlayerInfo_BuyScienceCoinCont_", mainland_id);
}

std::string PlayerInfo_ConsumeScienceCoin() {
  return GetPlayerInfo_ConsumeScienceCoin(NowMainlandId());
}

// This prefix has no closing underscore, so continent 2 gives "PlayerInfo_ConsumeScienceCoin2_".
// Adding one would miss the values already saved.
std::string GetPlayerInfo_ConsumeScienceCoin(int mainland_id) {
  return ContinentKey("PlayerInfo_ConsumeScienceCoin", mainland_id);
}

std::string PlayerInfo_ResetGameCount() { return PlayerInfo__ResetGameCountByMine(NowMineId()); }

// The continent is looked up from the site, so the key does not depend on which continent is
// current.
std::string PlayerInfo__ResetGameCountByMine(int mine_id) {
  return SiteKey("PlayerInfo_ResetGameCount_", MainlandIdOfMine(mine_id), mine_id);
}

std::string PlayerInfo_DoubleIncomeTime() { return GetPlayerInfo_DoubleIncomeTime(NowMineId()); }

std::string GetPlayerInfo_DoubleIncomeTime(int mine_id) {
  return SiteKey("PlayerInfo_DoubleIncomeTime_", MainlandIdOfMine(mine_id), mine_id);
}

std::string MineOffLine() { return GetMineOffLine(NowMineId(), NowMainlandId()); }

// Both ids come from the caller and are not checked against each other; a pair that does not
// belong together gives a different key.
std::string GetMineOffLine(int mine_id, int mainland_id) {
  return SiteKey("MineOffLine", mainland_id, mine_id);
}

// For step 3 at site 14 the key is "GuideID_14_3_", and for the whole game "GuideID_3_". The first
// form changes when the current site does.
std::string GetGuideKey(int step_id, bool per_site) {
  return per_site ? fmt::format("GuideID_{}_{}_", NowMineId(), step_id)
                  : fmt::format("GuideID_{}_", step_id);
}

}  // namespace deepworks::PlayerPrefsTools

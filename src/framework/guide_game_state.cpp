/*
 * Builds the names under which milestones are stored, and neither reads nor writes them. A site's
 * key is a fixed prefix followed by the site's id, and the functions without a parameter pass the
 * current id to those with one, so both spell the key alike. Saved games depend on the exact
 * spelling: a changed literal makes a reached milestone look new.
 */
#include "framework/guide_game_state.h"

#include <fmt/core.h>

#include "framework/game_tools.h"

namespace deepworks::GuideGameState {

// The named layers follow no common pattern, so they cannot be folded into the default. Layer 7
// gives "OpenMinerLayer_7".
std::string GetOpenMinerLayerKey(int layer) {
  switch (layer) {
    case 2:
      return "OpenSecondMiner";
    case 3:
      return "OpenThirdMiner";
    case 4:
      return "OpenFourthMiner";
    case 5:
      return "OpenFiveMiner";
    case 6:
      return "OpenSixMiner";
    case 10:
      return "OpenTenMiner";
    default:
      return fmt::format("OpenMinerLayer_{}", layer);
  }
}

std::string GetIsMinerFirstWork(int mine_id) { return fmt::format("IsMinerFirstWork{}", mine_id); }

std::string GetIsElevatorFirstWork(int mine_id) {
  return fmt::format("IsElevatorFirstWork{}", mine_id);
}

std::string GetIsMinerLevelFive(int mine_id) { return fmt::format("IsMinerLevelFive{}", mine_id); }

std::string GetIsMinerLevelTen(int mine_id) { return fmt::format("IsMinerLevelTen{}", mine_id); }

std::string GetIsHaveThreeNowAdmin(int mine_id) {
  return fmt::format("IsHaveThreeNowAdmin{}", mine_id);
}

// Without a current site the id is 0, and the key "IsMinerFirstWork0".
std::string IsMinerFirstWork() { return GetIsMinerFirstWork(GameTools::NowMineId()); }

std::string IsElevatorFirstWork() { return GetIsElevatorFirstWork(GameTools::NowMineId()); }

std::string IsMinerLevelFive() { return GetIsMinerLevelFive(GameTools::NowMineId()); }

std::string IsMinerLevelTen() { return GetIsMinerLevelTen(GameTools::NowMineId()); }

std::string IsHaveThreeNowAdmin() { return GetIsHaveThreeNowAdmin(GameTools::NowMineId()); }

}  // namespace deepworks::GuideGameState

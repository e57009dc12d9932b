// The keys of the milestones that reveal the interface step by step. Each is a boolean preference,
// written once with PlayerPrefsTools::SetOnce.
#pragma once

#include <string>

namespace deepworks::GuideGameState {

inline constexpr char UnlockSecondMiner[] = "UnlockSecondMiner";
inline constexpr char CompleteRoleCardGuide[] = "CompleteRoleCardGuide";

// Set when the layer of that number is opened at any site.
std::string GetOpenMinerLayerKey(int layer);

// The milestones of one site, which its prestige clears.
std::string GetIsMinerFirstWork(int mine_id);
std::string GetIsElevatorFirstWork(int mine_id);
std::string GetIsMinerLevelFive(int mine_id);
std::string GetIsMinerLevelTen(int mine_id);
std::string GetIsHaveThreeNowAdmin(int mine_id);

// The same for the current site.
std::string IsMinerFirstWork();
std::string IsElevatorFirstWork();
std::string IsMinerLevelFive();
std::string IsMinerLevelTen();
std::string IsHaveThreeNowAdmin();

}  // namespace deepworks::GuideGameState

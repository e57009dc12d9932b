// The layers whose first opening, at any site, adds something to the main screen.
#pragma once

#include <array>

#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace layer_flag {

inline constexpr int kShop = 2;
// Double income, the calendar and the limited-time gift.
inline constexpr int kDailyRewards = 3;
inline constexpr int kMap = 4;
inline constexpr int kExpeditions = 6;
inline constexpr int kChests = 10;
inline constexpr std::array kAll = {kShop, kDailyRewards, kMap, kExpeditions, kChests};

}  // namespace layer_flag

inline bool HasOpenedLayer(int layer) {
  return PlayerPrefsTools::GetBool(GuideGameState::GetOpenMinerLayerKey(layer));
}

}  // namespace deepworks

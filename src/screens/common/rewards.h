// Shortcuts to the two overlays that confirm a gain. They only show it: the caller grants it.
#pragma once

#include <functional>
#include <string>

#include "economy/reward_screens.h"

namespace deepworks {

// Opens the reward pop-up. `on_close` runs exactly once, when this reward has had its turn.
void ShowReward(const WindowInfo& info, std::function<void()> on_close = {});

// What the pop-up shows, with one of its own big pictures or with any icon. An empty description
// is left out: `ShowReward(PictureReward(picture::kBoost, title), on_close)`.
WindowInfo PictureReward(std::string picture, std::string title, std::string description = {});
WindowInfo IconReward(AssetRef<Sprite> icon, std::string title, std::string description = {});

// Coins, with the amount if it is above 0, or diamonds fly to their counter.
void PlayCoins(double amount = 0);
void PlayDiamonds();

namespace picture {

inline constexpr char kGoldHeap[] = "H_cs_01";
inline constexpr char kBoost[] = "H_gg_01";
inline constexpr char kPrestige[] = "H_cscg_01";
inline constexpr char kNewSite[] = "H_tx_01";
inline constexpr char kCollected[] = "H_spjl_01";

}  // namespace picture
}  // namespace deepworks

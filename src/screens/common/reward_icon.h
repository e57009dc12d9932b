// The small picture that stands for a reward.
#pragma once

#include "data/types.h"
#include "engine/assets/asset.h"
#include "framework/prelude.h"

namespace deepworks {

// The current continent's gold, the diamond, or the icon in the item's table. Null for an item
// without a row, and for any other kind.
AssetRef<Sprite> RewardIcon(RewardType type, int item_id);

// The coin of the continent being played, which is the one that a reward of research coins pays.
AssetRef<Sprite> CurrentScienceCoinIcon();

}  // namespace deepworks

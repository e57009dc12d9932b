// Which workplace of the current site is offered free levels for a video.
#pragma once

#include <array>
#include <optional>

#include "framework/event_names.h"

namespace deepworks {

class MineDataItem;
class Miner;

// The site's deepest open layer and the one above it. Each is null unless it can still rise.
std::array<const Miner*, 2> GetMaxLevelMiner(const MineDataItem& site);

// Draws among the lift, the storehouse and those two layers. Nothing when none of them can rise.
std::optional<VideoLevelUpOffer> DrawVideoLevelUp(const MineDataItem& site);

}  // namespace deepworks

// How many levels a video level-up gives.
#pragma once

#include "framework/event_names.h"

namespace deepworks {

// Draws the count for an offer to an actor at `level`. It is 0 for a lift or a storehouse whose
// level lies in none of the configured ranges.
int DrawFreeLevels(const VideoLevelUpOffer& offer, int level, int max_level);

}  // namespace deepworks

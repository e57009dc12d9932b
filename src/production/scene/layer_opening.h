// The rewards and the reports that come with opening a layer of the current site.
#pragma once

namespace deepworks {

// Sends the funnel and attribution marks of the layer, each once per installation.
void ReportLayerOpening(int layer);

// Gives the starter cards or reaches the milestone that the layer may hold, and sets its flag.
void RewardLayerOpening(int layer);

}  // namespace deepworks

// The gold that piles up at the open sites that are not being played.
#pragma once

namespace deepworks {

class MainlandDataItem;
class MineDataItem;

// What the site has earned since it was left or last collected from, without any limit. The current
// site and a locked one have none.
double IdleGold(const MineDataItem& site);

// Starts the idle time of the continent's sites anew, and gives what they held.
double TakeIdleGold(const MainlandDataItem& continent);

}  // namespace deepworks

// The stored times from which every absence is measured.
#pragma once

namespace deepworks::QuitTimes {

// The current site and the game are being left now.
void Stamp();

// The seconds that a site's saved countdowns have yet to lose. A site that is not being played
// keeps its quit time, from which its idle gold grows, while each load takes time off its managers
// and obstacles; the time of that load is stored too, so that no second comes off twice.
int SecondsOwedByCountdowns(int mine_id, int mainland_id);
// The sites have just been loaded, and their countdowns owe nothing.
void MarkSitesCaughtUp();

}  // namespace deepworks::QuitTimes

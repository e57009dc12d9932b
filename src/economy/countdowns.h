// How time comes off the countdowns of the player record and of the current site.
#pragma once

namespace deepworks {

class Administrators;

namespace Countdowns {

// One second of play. The obstacles are left to their panel.
void Tick();
void SetAdministratorsTime(Administrators& admin);

// The seconds of a pause.
void PassTimeAway(int seconds);

}  // namespace Countdowns
}  // namespace deepworks

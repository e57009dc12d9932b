// Plays as one who only taps where the guide's pointer points, and waits while there is none.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "driver/driver.h"

namespace driver {

// The path of the control that the pointer stands on.
std::optional<std::string> PointedPath(Driver& game);

// Taps the pointed control, if there is one, and lets a moment pass. Gives the path that it tapped.
// Throws Failure when the pointer is out of view or on something that cannot be used.
std::optional<std::string> FollowPointerOnce(Driver& game);

// Does so until `done`. Throws Failure when that takes more game time than `most_seconds`.
void FollowPointer(Driver& game, const std::function<bool()>& done, double most_seconds);

}  // namespace driver

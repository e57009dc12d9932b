// The game on the desktop's real devices.
#pragma once

#include <optional>

#include "app/application.h"

namespace deepworks {

// Returns when the player has quit. Throws std::runtime_error when the game cannot start.
void PlayInWindow(const ApplicationOptions& options, std::optional<PixelSize> size);

}  // namespace deepworks

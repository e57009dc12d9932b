// Where the parts of the game that do not know each other are joined.
#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace deepworks {

// Makes the game's components known to the templates.
void RegisterGameComponents(ComponentRegistry& registry);
// Puts the real screens behind the ports of the lower parts.
void InstallPorts();

}  // namespace deepworks

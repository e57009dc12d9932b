// Lets the game use the engine's names without their namespace.
#pragma once

namespace engine {}

namespace deepworks {

using namespace engine;

}  // namespace deepworks

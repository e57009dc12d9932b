// Game time, which moves in fixed steps.
#pragma once

namespace engine {

inline constexpr int kStepsPerSecond = 60;

// The seconds of game time that every frame lasts.
inline constexpr float kFrameTime = 1.0f / kStepsPerSecond;

}  // namespace engine

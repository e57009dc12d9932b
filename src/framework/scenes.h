// The numbers of the game's two scenes.
#pragma once

namespace deepworks::scene {

inline constexpr int kStart = 0;
inline constexpr int kGame = 1;

}  // namespace deepworks::scene

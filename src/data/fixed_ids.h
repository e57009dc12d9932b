// The table rows that the game's rules name. The packer checks that they exist.
#pragma once

#include <array>

namespace deepworks {

inline constexpr int kGuideBoxResultId = 1000;
inline constexpr int kGuideExploreId = 0;
// The card that each actor wears until another is put to use, by the number of the actor.
inline constexpr std::array kStarterCards = {1001, 1011, 1021};

}  // namespace deepworks

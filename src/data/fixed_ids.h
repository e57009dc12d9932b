// The table rows that the game's rules name. The packer checks that they exist.
#pragma once

namespace deepworks {

inline constexpr int kGuideBoxResultId = 1000;
inline constexpr int kGuideExploreId = 0;

}  // namespace deepworks

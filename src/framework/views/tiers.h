// What is drawn above what. The sorting orders of screens grow with every opening, so whatever must
// stay above them all has a higher tier of its own.
#pragma once

namespace deepworks::tier {

inline constexpr int kScreens = 0;
inline constexpr int kGuidePointer = 1;
inline constexpr int kToast = 2;
inline constexpr int kMoneyAnimation = 3;
inline constexpr int kFade = 4;

}  // namespace deepworks::tier

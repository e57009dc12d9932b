// What is drawn above what. The sorting orders of screens grow with every opening, so whatever must
// stay above them all has a higher tier of its own.
#pragma once

namespace deepworks::tier {

inline constexpr int kScreens = 0;
inline constexpr int kGuidePointer = 1;
inline constexpr int kLoading = 2;
inline constexpr int kToast = 3;
inline constexpr int kMoneyAnimation = 4;
inline constexpr int kFade = 5;

}  // namespace deepworks::tier

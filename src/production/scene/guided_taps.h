// What the tutorial and its funnel make of a tap that sends workers off.
#pragma once

#include <string_view>

#include "framework/guide.h"

namespace deepworks {

// A tap is taught twice, and each lesson has a funnel mark.
struct TapLessons {
  struct Lesson {
    Guide step;
    std::string_view mark;
  };

  // Starts the first lesson, or the second once the first is completed.
  void Start() const;
  // Completes whichever is showing.
  void Complete() const;

  Lesson first;
  Lesson again;
};

inline constexpr TapLessons kDiggerLessons{{Guide::kTapDigger, "New_2"},
                                           {Guide::kTapDiggerAgain, "New_6"}};
inline constexpr TapLessons kLiftLessons{{Guide::kTapLift, "New_3"},
                                         {Guide::kTapLiftAgain, "New_7"}};
inline constexpr TapLessons kStorehouseLessons{{Guide::kTapStorehouse, "New_4"},
                                               {Guide::kTapStorehouseAgain, "New_8"}};

}  // namespace deepworks

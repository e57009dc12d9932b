// Keeps the fixed steps of game time abreast of real time, whatever the display's rate.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/time.h"

namespace platform {

class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // A frame that is later than this many steps lets the rest go, so that a slow machine does not
  // fall further behind with every frame.
  static constexpr int kMostStepsAtOnce = 6;

  // The first step is due at once.
  explicit FramePacer(Time start) : start_(start) {}

  // How many steps to run now. They count as run.
  int TakeSteps(Time now);
  Time NextStepDue() const;

 private:
  using Steps = std::chrono::duration<std::int64_t, std::ratio<1, engine::kStepsPerSecond>>;

  Time start_;
  Steps taken_{};
};

}  // namespace platform

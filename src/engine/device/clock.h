// The wall clock. Game time is counted in steps and never comes from here.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/time.h"

namespace engine {

using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

class Clock {
 public:
  virtual ~Clock() = default;

  virtual WallTime Now() const = 0;
  // What the local time is ahead of UTC, at that moment and now.
  virtual std::chrono::seconds UtcOffsetAt(WallTime time) const = 0;
  std::chrono::seconds UtcOffset() const { return UtcOffsetAt(Now()); }
};

// A clock that moves only when it is told to, for play without a window.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(WallTime start) : start_(start) {}

  WallTime Now() const override {
    return start_ + std::chrono::floor<std::chrono::microseconds>(steps_);
  }
  std::chrono::seconds UtcOffsetAt(WallTime) const override { return {}; }

  // Moves forwards or backwards.
  void Advance(std::chrono::microseconds by) { start_ += by; }
  // Moves on by one step of game time, without rounding: 60 of them are exactly a second.
  void AdvanceStep() { ++steps_; }

 private:
  WallTime start_;
  std::chrono::duration<std::int64_t, std::ratio<1, kStepsPerSecond>> steps_{};
};

}  // namespace engine

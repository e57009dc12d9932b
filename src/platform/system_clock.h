// The machine's wall clock, which the window's loop holds still for the length of each frame. So if
// the machine falls asleep, the game still sees the moment before until it has been told to pause.
#pragma once

#include <optional>

#include "engine/device/clock.h"

namespace platform {

class SystemClock final : public engine::Clock {
 public:
  static engine::WallTime RealNow();

  engine::WallTime Now() const override { return held_ ? *held_ : RealNow(); }
  std::chrono::seconds UtcOffsetAt(engine::WallTime time) const override;

  void HoldAt(engine::WallTime time) { held_ = time; }

 private:
  std::optional<engine::WallTime> held_;
};

}  // namespace platform

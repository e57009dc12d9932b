// The random draws of the random player.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace endurance {

// Draws of its own rather than the standard distributions, whose results differ from one library to
// the next.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Below(std::uint64_t count) { return engine_() % count; }
  double Between(double from, double to) {
    constexpr double kUnit = 0x1p-53;
    return from + (to - from) * static_cast<double>(engine_() >> 11) * kUnit;
  }
  bool Chance(double share) { return Between(0, 1) < share; }
  // Spread evenly over the orders of magnitude.
  double LogBetween(double from, double to) {
    return std::exp(Between(std::log(from), std::log(to)));
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace endurance

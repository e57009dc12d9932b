// The source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;

  // From `min` up to but not including `max`; `min` when the range is empty.
  virtual int Int(int min, int max) = 0;
  // From `min` to `max`, both included.
  virtual float Float(float min, float max) = 0;
};

// SplitMix64. The standard library's distributions differ between its implementations.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  int Int(int min, int max) override;
  float Float(float min, float max) override;

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace engine

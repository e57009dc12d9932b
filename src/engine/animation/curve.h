// Easing, and values that pass through keys over time.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

namespace engine {

class Properties;

enum class Ease { kLinear, kIn, kOut, kInOut, kBack, kBounce, kElastic, kStep };

// Takes 0 to 0 and 1 to 1. kBack and kElastic overshoot on the way.
float Eased(Ease ease, float progress);

// Reads the attribute "ease".
void ReadEase(Properties& properties, Ease& ease);

// A number, a point or a colour; the channels it does not need are ignored.
using AnimatedValue = glm::vec4;

class Curve {
 public:
  // Reads "keys", such as "0 -20, 0.5 20, 1 -20": each a progress from 0 to 1 and up to four
  // numbers, of which a single one counts for every channel. Also reads "ease", for each stretch.
  static Curve Read(Properties& properties);

  AnimatedValue At(float progress) const;

 private:
  struct Key {
    float progress = 0;
    AnimatedValue value{0};
  };

  std::vector<Key> keys_;
  Ease ease_ = Ease::kInOut;
};

}  // namespace engine

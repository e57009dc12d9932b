/*
 * Shapes progress with easing functions and interpolates between keys. Curve::Read parses and
 * checks the keys, so that At can search them and divide by their distances without checks of its
 * own. The easing applies to each stretch between two keys, not to the whole curve.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/markup/properties.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Cube(float x) { return x * x * x; }

}  // namespace

float Eased(Ease ease, float progress) {
  // Fixing both ends gives exact 0 and 1 whatever the formula, and makes kStep jump only at the
  // end.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const float rest = 1 - progress;
  switch (ease) {
    case Ease::kIn:
      return Cube(progress);
    case Ease::kOut:
      return 1 - Cube(rest);
    case Ease::kInOut:
      return (1 - std::cos(kPi * progress)) / 2;
    case Ease::kBack: {
      constexpr float kOvershoot = 1.7f;
      // At progress 0.5 this gives 1 - 2.7 * 0.125 + 1.7 * 0.25 = 1.0875, already past the goal.
      return 1 - (kOvershoot + 1) * Cube(rest) + kOvershoot * rest * rest;
    }
    case Ease::kBounce:
      // The cosine is 0 where the squared progress is 0.2, 0.6 and 1. There the value touches 1,
      // and the absolute value turns it back below.
      return 1 - std::abs(std::cos(2.5f * kPi * progress * progress)) * (1 - progress * progress);
    case Ease::kElastic:
      return 1 - std::cos(4.5f * kPi * progress) * Cube(rest);
    case Ease::kStep:
      return 0;
    case Ease::kLinear:
      break;
  }
  return progress;
}

void ReadEase(Properties& properties, Ease& ease) {
  static constexpr Choice<Ease> kEases[] = {{"linear", Ease::kLinear},   {"in", Ease::kIn},
                                            {"out", Ease::kOut},         {"in-out", Ease::kInOut},
                                            {"back", Ease::kBack},       {"bounce", Ease::kBounce},
                                            {"elastic", Ease::kElastic}, {"step", Ease::kStep}};
  properties.Read("ease", ease, kEases);
}

Curve Curve::Read(Properties& properties) {
  constexpr std::string_view kExpected = "rising keys, each a progress and one to four numbers";
  Curve curve;
  ReadEase(properties, curve.ease_);
  const auto keys = properties.Required<std::string>("keys");
  for (std::string_view key : Split(keys, ',')) {
    std::vector<float> n;
    for (std::string_view word : Words(key)) {
      const std::optional<float> number = ParseNumber<float>(word);
      if (!number) properties.Reject("keys", kExpected);
      n.push_back(*number);
    }
    // Keys must rise strictly: At searches them in order and divides by the gap between
    // neighbours.
    const bool rises = curve.keys_.empty() || (!n.empty() && n[0] > curve.keys_.back().progress);
    if (n.size() < 2 || n.size() > 5 || !rises) properties.Reject("keys", kExpected);
    // "0 5" becomes 5 in all four channels, while "0 5 6" becomes 5, 6, 1, 1, so a colour without
    // alpha is opaque.
    n.resize(5, n.size() == 2 ? n[1] : 1);
    curve.keys_.push_back({n[0], {n[1], n[2], n[3], n[4]}});
  }
  return curve;
}

AnimatedValue Curve::At(float progress) const {
  // Finds the first key beyond the progress. Before the first key and after the last, the nearest
  // key's value holds.
  const auto next = std::ranges::upper_bound(keys_, progress, {}, &Key::progress);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  const float share = (progress - last.progress) / (next->progress - last.progress);
  return glm::mix(last.value, next->value, Eased(ease_, share));
}

}  // namespace engine

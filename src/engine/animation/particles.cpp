/*
 * Draws particles as a function of the frame count, keeping no state for single ones. OnEnable
 * sets the start frame and the seed; Paint works out which particle numbers can be alive, and
 * PaintParticle rebuilds each flight by repeating the same random draws from the seed and the
 * number.
 */
#include "engine/animation/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/curve.h"
#include "engine/core/time.h"
#include "engine/device/random.h"
#include "engine/engine.h"
#include "engine/scene/node_properties.h"

namespace engine {
namespace {

std::int64_t FrameCount() { return Engine::Current().GetWorld().FrameCount(); }

// From 0 at the edge to 1 at `share` and beyond.
float Ramp(float distance, float share) { return distance < share ? distance / share : 1; }

}  // namespace

void Particles::SetFrame(size_t index, AssetRef<Sprite> sprite) {
  // Growing the sheet may leave empty frames before the index; particles that draw one are not
  // painted.
  if (index >= sheet_.size()) sheet_.resize(index + 1);
  sheet_[index] = std::move(sprite);
}

std::optional<float> Particles::Length() const {
  if (rate_ > 0 && !duration_) return std::nullopt;
  // The last particle may be born at the very end and live longest: a duration of 2 with lives of
  // 1 to 3 gives 5 seconds.
  return duration_.value_or(0) + life_.y;
}

void Particles::Paint(Painter& painter) const {
  if (sheet_.empty()) return;
  // Prewarming moves the clock on by the longest life, so the first frame already has particles of
  // every age. It also puts the burst in the past.
  const double now = static_cast<double>(FrameCount() - start_frame_) / kStepsPerSecond +
                     (prewarmed_ ? life_.y : 0);
  for (int number = 0; number < burst_ && now < life_.y; ++number) {
    // Burst particles take the numbers -1, -2 and so on, apart from the stream's, which start at
    // 0.
    PaintParticle(painter, -1 - number, static_cast<float>(now));
  }
  if (rate_ <= 0) return;

  const double last_birth = duration_ ? std::min<double>(now, *duration_) : now;
  // At rate 10 with lives up to 2, second 5 paints numbers 30 to 50. Those with shorter lives drop
  // out in PaintParticle.
  const auto oldest = static_cast<std::int64_t>(std::ceil(std::max(0.0, now - life_.y) * rate_));
  const auto youngest = static_cast<std::int64_t>(last_birth * rate_);
  for (std::int64_t number = oldest; number <= youngest; ++number) {
    PaintParticle(painter, number, static_cast<float>(now - static_cast<double>(number) / rate_));
  }
}

void Particles::Load(NodeProperties& properties) {
  Graphic::Load(properties);
  std::string sprites;
  properties.Read("sprites", sprites);
  for (std::string_view name : Words(sprites)) {
    sheet_.push_back(properties.Assets().Load<Sprite>(properties.Assets().SpritePath(name)));
  }
  properties.Read("burst", burst_);
  properties.Read("rate", rate_);
  properties.Read("duration", duration_);
  properties.Read("prewarm", prewarmed_);
  properties.Read("hide-at-end", hides_at_end_);
  properties.Read("life", life_);
  if (life_.x <= 0 || life_.y < life_.x) properties.Reject("life", "above 0, the shorter first");
  properties.Read("speed", speed_);
  properties.Read("direction", direction_);
  properties.Read("start-scale", scale_);
  properties.Read("end-scale", end_scale_);
  properties.Read("angle", angle_);
  properties.Read("spin", spin_);
  properties.Read("gravity", gravity_);
  properties.Read("drag", drag_);
  properties.Read("fade", fade_);
  properties.Read("target", target_);
}

void Particles::OnEnable() {
  start_frame_ = FrameCount();
  // Effects that start together still differ, by where they are.
  seed_ =
      std::hash<std::string>()(Owner().Path()) + (static_cast<std::uint64_t>(start_frame_) << 24);
  // An endless effect has no length, so it is never hidden by this.
  if (const std::optional<float> length = Length(); length && hides_at_end_) {
    StartRoutine(HideAfter(*length));
  }
}

Routine Particles::HideAfter(float seconds) {
  co_await Seconds(seconds);
  Owner().SetActive(false);
}

void Particles::PaintParticle(Painter& painter, std::int64_t number, float age) const {
  // The same seed must meet the same order of draws in every frame. Making a draw depend on age
  // would make the particle jump.
  SeededRandom chance(seed_ + static_cast<std::uint64_t>(number));
  const auto pick = [&chance](Vec2 range) { return chance.Float(range.x, range.y); };
  const float progress = age / pick(life_);
  const AssetRef<Sprite>& sprite = sheet_[chance.Int(0, static_cast<int>(sheet_.size()))];
  if (progress >= 1 || !sprite) return;

  // Particles are born anywhere in the node's rectangle.
  const Vec2 birthplace = painter.State().rect.At({pick({0, 1}), pick({0, 1})});
  const Vec2 heading = Apply(Compose(Vec2(0), pick(direction_)), {1, 0});
  // This is the integral of a speed that decays exponentially. With drag 2 the travel never
  // exceeds half a second's worth; without drag it is the age itself, which avoids dividing by 0.
  const float travel = drag_ > 0 ? (1 - std::exp(-drag_ * age)) / drag_ : age;
  Vec2 position = birthplace + heading * pick(speed_) * travel + gravity_ * age * age / 2.0f;
  // The cubic easing starts gently: halfway through its life a particle is 0.125 of the way to the
  // target.
  if (target_) position = glm::mix(position, *target_, Eased(Ease::kIn, progress));

  const float start_angle = pick(angle_);
  const float angle = start_angle + pick(spin_) * age;
  const float scale = pick(scale_) * std::lerp(1.0f, end_scale_, progress);
  // With a fade-out share of 0.3, progress 0.85 gives half opacity. A share of 0 means no fade,
  // and Ramp then does not divide.
  const float alpha = Ramp(progress, fade_.x) * Ramp(1 - progress, fade_.y);
  const Matrix transform = Compose(position, angle, Vec2(scale));
  painter.Add(SpritePaint{sprite}, {sprite->size * -0.5f, sprite->size * 0.5f},
              GetColor() * kWhite.WithAlpha(alpha), &transform);
}

}  // namespace engine

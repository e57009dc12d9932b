/*
 * Turns the touches on a node into clicks and into a look that follows them. At most one finger
 * holds the button; SetFinger is where it changes hands, and it also notes the frame of the
 * release and picks the sprite. Decorate derives tint and scale from that state through Dip at
 * each call, so nothing has to be animated step by step. A click needs the finger to come up
 * first, because OnPointerClick compares with what OnPointerUp left.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/node_properties.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// A button goes down at once, so that the quickest tap is seen, and takes this long to come up.
constexpr float kRiseFrames = 6;

std::int64_t FrameCount() { return Engine::Current().GetWorld().FrameCount(); }

}  // namespace

void Button::SetInteractable(bool interactable) {
  // A change either way lets go of the finger, so a press begun before it cannot end in a click
  // through OnPointerUp; SetFinger also renews the sprite.
  if (std::exchange(interactable_, interactable) == interactable) return;
  SetFinger(std::nullopt);
}

void Button::SetPressedSprite(AssetRef<Sprite> sprite) {
  pressed_sprite_ = std::move(sprite);
  UpdateSprite();
}

void Button::SetDisabledSprite(AssetRef<Sprite> sprite) {
  disabled_sprite_ = std::move(sprite);
  UpdateSprite();
}

void Button::Decorate(PaintState& state) const {
  if (!interactable_) state.tint = state.tint * disabled_tint_;
  const float dip = Dip();
  if (dip == 0) return;
  state.tint = state.tint * Mix(kWhite, pressed_tint_, dip);
  const float scale = std::lerp(1.0f, pressed_scale_, dip);
  // The offset keeps the centre in place: at scale 0.9, a centre at 100 is scaled to 90 and moved
  // by 10.
  state.transform *= Compose(state.rect.Center() * (1 - scale), 0, Vec2(scale));
}

void Button::Load(NodeProperties& properties) {
  properties.Read("interactable", interactable_);
  properties.Read("pressed-sprite", pressed_sprite_);
  properties.Read("disabled-sprite", disabled_sprite_);
  properties.Read("pressed-tint", pressed_tint_);
  properties.Read("disabled-tint", disabled_tint_);
  properties.Read("pressed-scale", pressed_scale_);
}

void Button::OnCreate() {
  if (auto* graphic = Owner().Get<Graphic>()) graphic->SetTakesPresses(true);
  UpdateSprite();
}

void Button::OnPointerDown(const Touch& touch) {
  if (interactable_ && !finger_) SetFinger(touch.finger);
}

void Button::OnPointerUp(const Touch& touch) {
  // SetFinger clears the holding finger, so it is kept apart for the click. Another finger's
  // release leaves the hold alone.
  released_finger_ = finger_ == touch.finger ? finger_ : std::nullopt;
  if (released_finger_) SetFinger(std::nullopt);
}

void Button::OnPointerClick(const Touch& touch) {
  if (interactable_ && released_finger_ == touch.finger) clicked_.Emit();
}

void Button::SetFinger(std::optional<int> finger) {
  // Only a real release starts the rise; letting go of an unheld button must not show it as
  // pressed.
  if (finger_ && !finger) release_frame_ = FrameCount();
  finger_ = finger;
  UpdateSprite();
}

void Button::UpdateSprite() {
  if (auto* image = Owner().Get<Image>()) {
    image->SetOverrideSprite(!interactable_ ? disabled_sprite_
                             : finger_      ? pressed_sprite_
                                            : nullptr);
  }
}

float Button::Dip() const {
  if (finger_) return 1;
  if (!release_frame_) return 0;
  // Three frames after the release this gives 1 - 3 / 6 = 0.5, and from the sixth on 0.
  return std::max(0.0f, 1 - static_cast<float>(FrameCount() - *release_frame_) / kRiseFrames);
}

}  // namespace engine

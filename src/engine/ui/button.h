// Makes the graphic of its node clickable, and shows when it is pressed or cannot be used.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/input.h"
#include "engine/scene/visual.h"

namespace engine {

class Button : public Visual, public PointerHandler {
 public:
  Signal<>& Clicked() { return clicked_; }

  // A button that is not interactable still stops presses, but is never clicked.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return finger_.has_value(); }

  // What the node's image shows in each state; null for its own sprite.
  void SetPressedSprite(AssetRef<Sprite> sprite);
  void SetDisabledSprite(AssetRef<Sprite> sprite);

  void Decorate(PaintState& state) const override;

 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;
  void OnDisable() override { SetFinger(std::nullopt); }
  void OnPointerDown(const Touch& touch) override;
  void OnPointerUp(const Touch& touch) override;
  void OnPointerClick(const Touch& touch) override;

  void SetFinger(std::optional<int> finger);
  void UpdateSprite();
  // How far down the button is drawn, from 0 to 1.
  float Dip() const;

  Signal<> clicked_;
  bool interactable_ = true;
  AssetRef<Sprite> pressed_sprite_;
  AssetRef<Sprite> disabled_sprite_;
  // These apply to the node and everything on it.
  Color pressed_tint_;
  Color disabled_tint_;
  float pressed_scale_ = 1;
  // The finger that holds the button, and the one that has just let go of it.
  std::optional<int> finger_;
  std::optional<int> released_finger_;
  std::optional<std::int64_t> release_frame_;
};

}  // namespace engine

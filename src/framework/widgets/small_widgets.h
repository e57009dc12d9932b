// Components of a few lines each, for templates to use.
#pragma once

#include <optional>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace deepworks {

// Hides its node a second, or `close-after` seconds, after each time it is shown.
class AnimationClose : public Component {
 private:
  void Load(NodeProperties& properties) override;
  void OnEnable() override { StartRoutine(CloseLater()); }

  Routine CloseLater();

  float seconds_ = 1;
};

// Adds `add-scale` to the scale of `target`, or of its own node, while it is pressed.
class ButtonPressState : public Component, public PointerHandler {
 public:
  Handle<Node> obj;
  Vec2 AddScale{0};

 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;
  void OnDisable() override { Release(); }
  void OnPointerDown(const Touch& touch) override;
  void OnPointerUp(const Touch&) override { Release(); }

  void Release();

  // The scale before the press, while there is one.
  std::optional<Vec2> lastScale_;
};

// Passes each click of its node's button on to the button `target`, so that a dialog's cross can
// do whatever a tap on its mask does.
class ClickRelay : public Component {
 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;

  void Relay();

  Handle<Button> target_;
};

// Keeps the presses on its node from a button around it, such as the mask around a dialog.
class PressStop : public Component, public PointerHandler {};

class UIAdaptivePoivt : public Component {
 public:
  // Gives its node the size of the other.
  void AdaptiveToObject(const Node& other) const { Owner().SetSize(other.Size()); }
};

struct AdapterSceenManager {
  // Empty: no layout makes way for a notch.
  void AdapterNotch() const {}
};

}  // namespace deepworks

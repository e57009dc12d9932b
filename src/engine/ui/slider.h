// A value from 0 to 1, shown by how far a fill reaches across its parent.
#pragma once

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace engine {

class Slider : public Component {
 public:
  // What is not a number, such as 0 divided by 0, counts as 0.
  float Value() const { return value_; }
  void SetValue(double value);

  Signal<float>& Changed() { return changed_; }

 private:
  void Load(NodeProperties& properties) override;

  void Show();

  float value_ = 0;
  Handle<Node> fill_;
  Handle<Node> knob_;
  Signal<float> changed_;
};

// Lets a finger set the slider of its node.
class SliderGrip : public Component, public PointerHandler, public DragHandler {
 private:
  void OnCreate() override;
  void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
};

}  // namespace engine

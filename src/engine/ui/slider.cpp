/*
 * Writes a share from 0 to 1 into the horizontal anchors of a fill and an optional knob. Code and
 * SliderGrip both go through SetValue, which limits the value, redraws, and only then tells the
 * listeners.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/node_properties.h"
#include "engine/ui/graphic.h"

namespace engine {

void Slider::SetValue(double value) {
  // A comparison with NaN is false, so it takes the 0 branch; 1.7 becomes 1.
  const float share = value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0;
  if (std::exchange(value_, share) == share) return;
  Show();
  changed_.Emit(value_);
}

void Slider::Load(NodeProperties& properties) {
  if (!properties.Read("bar", fill_)) fill_ = Owner().Find("Fill");
  if (!fill_) properties.Fail(R"(needs "bar" or a child "Fill")");
  properties.Read("knob", knob_);
  if (float value = 0; properties.Read("value", value)) SetValue(value);
  // A value of 0 equals the initial one, so SetValue returns before drawing; this call covers that
  // case.
  Show();
}

void Slider::Show() {
  if (fill_) {
    Placement placement = fill_->GetPlacement();
    placement.anchors.min.x = 0;
    placement.anchors.max.x = value_;
    fill_->SetPlacement(placement);
    // A fill that is wider than its anchors, to keep its round ends, must still vanish at 0.
    fill_->SetOpacity(value_ > 0 ? 1 : 0);
  }
  if (knob_) {
    Placement placement = knob_->GetPlacement();
    placement.anchors.min.x = placement.anchors.max.x = value_;
    knob_->SetPlacement(placement);
  }
}

void SliderGrip::OnCreate() { Owner().At<Graphic>().SetTakesPresses(true); }

void SliderGrip::OnDrag(const Touch& touch) {
  const Rect track = Owner().WorldRect();
  // On a track from 100 to 300, a finger at 150 gives 0.25. SetValue limits a finger beyond the
  // ends.
  Owner().At<Slider>().SetValue((touch.position.x - track.min.x) / track.Size().x);
}

}  // namespace engine

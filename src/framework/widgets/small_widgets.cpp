/*
 * Small behaviours driven by template properties and by show, press and click events. They work
 * apart from one another, and each acts on its own node or on a target linked in the template.
 */
#include "framework/widgets/small_widgets.h"

#include "engine/scene/node_properties.h"

namespace deepworks {

void AnimationClose::Load(NodeProperties& properties) { properties.Read("close-after", seconds_); }

Routine AnimationClose::CloseLater() {
  co_await Seconds(seconds_);
  Owner().SetActive(false);
}

void ButtonPressState::Load(NodeProperties& properties) {
  properties.Read("target", obj);
  properties.Read("add-scale", AddScale);
}

void ButtonPressState::OnCreate() {
  if (!obj) obj = &Owner();
}

void ButtonPressState::OnPointerDown(const Touch&) {
  // A second finger must not take the pressed scale for the one to return to.
  if (!obj || lastScale_) return;
  lastScale_ = obj->Scale();
  obj->SetScale(*lastScale_ + AddScale);
}

// Comes on release and on disabling, so a node hidden under the finger does not stay enlarged. The
// saved scale is put back, not subtracted: 1 with 0.1 added becomes 1.1, then exactly 1. A second
// call finds nothing saved and does nothing.
void ButtonPressState::Release() {
  if (obj && lastScale_) obj->SetScale(*lastScale_);
  lastScale_.reset();
}

void ClickRelay::Load(NodeProperties& properties) {
  if (!properties.Read("target", target_)) properties.Fail("needs \"target\"");
}

void ClickRelay::OnCreate() { Listen(Owner().At<Button>().Clicked(), &ClickRelay::Relay); }

void ClickRelay::Relay() {
  // Emitting the signal goes past the target's own handling of presses, so its interactable state
  // has to be checked here.
  if (target_ && target_->IsInteractable()) target_->Clicked().Emit();
}

}  // namespace deepworks

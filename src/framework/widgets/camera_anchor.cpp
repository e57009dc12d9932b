/*
 * Adds itself to the main camera on demand and keeps one child node, made once and moved to the
 * middle of the view at each check.
 */
#include "framework/widgets/camera_anchor.h"

#include "engine/scene/camera.h"
#include "engine/scene/node_properties.h"

namespace deepworks {

void CameraAnchor::Init() {
  // Relies on OnCreate having set Instance by the time Add returns, as the next line goes through
  // it.
  if (!Instance) Camera::Main().Owner().Add<CameraAnchor>();
  Instance->CheckAnchor();
}

void CameraAnchor::Load(NodeProperties& properties) { properties.Read("on-awake", onAwake); }

void CameraAnchor::OnCreate() {
  Instance = this;
  if (onAwake) CheckAnchor();
}

void CameraAnchor::CheckAnchor() {
  // Reused afterwards, so repeated calls to Init move the same marker.
  if (!center) center = &Owner().AddChild("center");
  center->SetWorldPosition(Camera::Main().ViewportToWorld(Vec2(0.5f)));
}

}  // namespace deepworks

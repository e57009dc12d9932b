/*
 * Moves a target node to random offsets around its rest position until a countdown runs out. Shake
 * only refills the countdown and sets the flag; OnFrame does the moving. The rest position is read
 * on enabling, so whatever moves the target later is overridden while a shake runs.
 */
#include "framework/widgets/camera_shake.h"

#include <glm/vec3.hpp>

#include "engine/core/time.h"
#include "engine/device/random.h"
#include "engine/engine.h"
#include "engine/scene/node_properties.h"

namespace deepworks {
namespace {

// A random point of the unit sphere's inside, as the camera sees it.
Vec2 RandomOffset() {
  Random& random = Engine::Current().Device().random;
  // Draws from the cube and tries again outside the sphere. Dropping z afterwards makes offsets
  // near the middle more frequent than on an evenly filled disc.
  while (true) {
    const glm::vec3 point{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    if (glm::length(point) <= 1) return {point.x, point.y};
  }
}

}  // namespace

void CameraShake::Shake() {
  shake_ = shakeCopy_;
  isShake_ = true;
}

void CameraShake::Load(NodeProperties& properties) {
  properties.Read("target", camTransform_);
  properties.Read("shake", shakeCopy_);
  properties.Read("shake-amount", shakeAmount_);
  properties.Read("decrease-factor", decreaseFactor_);
}

void CameraShake::OnCreate() {
  instance = this;
  if (!camTransform_) camTransform_ = &Owner();
}

void CameraShake::OnEnable() {
  if (camTransform_) originalPos_ = camTransform_->LocalPosition();
}

void CameraShake::OnFrame() {
  if (!isShake_ || !camTransform_) return;
  // The frame that finds the time used up clears the flag and still sets the position, which puts
  // the target back exactly at rest.
  isShake_ = shake_ > 0;
  camTransform_->SetLocalPosition(originalPos_ +
                                  (isShake_ ? RandomOffset() * shakeAmount_ : Vec2(0)));
  // A decrease factor of 2 makes a shake of 0.2 seconds last about 0.1.
  shake_ -= kFrameTime * decreaseFactor_;
}

}  // namespace deepworks

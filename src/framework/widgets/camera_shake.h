// Shakes the camera for a moment.
#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace deepworks {

class CameraShake : public Component {
 public:
  // A shake that is under way starts again, about the same rest position.
  void Shake();

  static inline Handle<CameraShake> instance;

 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  // What is shaken; the component's own node unless the template names another.
  Handle<Node> camTransform_;
  // The seconds of a whole shake, its radius, and how fast those seconds run down.
  float shakeCopy_ = 0.2f;
  float shakeAmount_ = 20;
  float decreaseFactor_ = 1;
  // The seconds left.
  float shake_ = 0;
  Vec2 originalPos_{0};
  bool isShake_ = false;
};

}  // namespace deepworks

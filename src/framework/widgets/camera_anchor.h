// Keeps a marker at the middle of the main camera's view.
#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace deepworks {

class CameraAnchor : public Component {
 public:
  // Places the marker, after putting an anchor on the main camera if there is none.
  static void Init();

  static inline Handle<CameraAnchor> Instance;

  // Whether the marker is placed at creation. In a template, `on-awake`.
  bool onAwake = false;
  Handle<Node> center;

 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;

  void CheckAnchor();
};

}  // namespace deepworks

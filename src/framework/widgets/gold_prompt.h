// Explains a disabled button with a tip when it is pressed.
#pragma once

#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace deepworks {

class GoldPrompt : public Component, public PointerHandler {
 public:
  // The tip's text, which a template names in `tip`. 0 stands for the lack of gold.
  int infoID = 0;

 private:
  void Load(NodeProperties& properties) override;
  void OnFirstFrame() override;
  void OnPointerDown(const Touch& touch) override;

  Handle<Button> btn_;
};

}  // namespace deepworks

// A debug panel that drives the second ad network: a column of buttons for videos, and one for
// interstitials.
#pragma once

#include "engine/ui/immediate_gui.h"
#include "framework/prelude.h"

namespace deepworks {

class SecondAdSDK;

// It shows nothing while there is no SecondAdSDK.
class SecondAdSDKDemo : public ImmediateGui {
 private:
  using Action = void (SecondAdSDK::*)();

  void DeclareButtons() override;
  void Column(float x, bool ready, Action request, Action show);
};

}  // namespace deepworks

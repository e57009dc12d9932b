// The bridge to the analytics service's wrapper class. A call that fails is logged, and the game
// goes on.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

// Creating one starts the wrapper, which then runs for the process; the component itself goes with
// its scene.
class AnalyticsMgr : public Component {
 public:
  // The first event of a process starts the wrapper, and is then delivered like any other.
  static void LogEvent(std::string_view eventName);
  static void LogEvent(std::string_view eventName, std::string_view par);

  static inline Handle<AnalyticsMgr> instance;

 private:
  void OnCreate() override;
};

}  // namespace deepworks

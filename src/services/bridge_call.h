// Calls through the bridge whose failure must never reach the game.
#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/device/bridge.h"
#include "engine/engine.h"
#include "framework/prelude.h"

namespace deepworks {

// The answer of `call(bridge)`. A failure is logged after the prefix and gives an empty answer.
template <typename Call>
BridgeValue TryBridge(std::string_view prefix, Call call) {
  try {
    return call(Engine::Current().Device().bridge);
  } catch (const BridgeError& failure) {
    LogError("{}{}", prefix, failure.what());
    return {};
  }
}

// The same for a static method of a class, whose failure is logged under the class's name.
inline BridgeValue TryStatic(std::string_view class_name, std::string_view method,
                             const BridgeArguments& arguments = {}) {
  return TryBridge(fmt::format("{}: ", class_name), [&](Bridge& bridge) {
    return bridge.CallStatic(class_name, method, arguments);
  });
}

// Anything but the answer true is a no.
inline bool IsYes(const BridgeValue& answer) { return answer == BridgeValue(true); }

}  // namespace deepworks

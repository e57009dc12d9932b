// The social network and the second analytics service. The game calls them at the right moments,
// but no service stands behind either, so every operation is empty.
#pragma once

#include <functional>
#include <string_view>

#include "framework/persistent.h"

namespace deepworks {

class FBMessage : public Component {
 public:
  static void LogEvent(std::string_view /*eventName*/, std::string_view /*parameter*/ = {}) {}
  // The share never completes.
  static void Share(const std::function<void()>& /*callBack*/) {}
  static void AppRequest() {}
  static void InitCallback() {}

  // Nothing sets these.
  static inline const Handle<FBMessage> instance;
  bool isExist = false;
  bool isSocial = false;
  std::function<void()> callBack;

 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
};

class SecondAnalyticsManager : public Persistent<SecondAnalyticsManager> {
 public:
  static bool IsActive() { return static_cast<bool>(Instance); }

  static void LogEvent(std::string_view /*eventName*/) {}
  static void LogEvent(std::string_view /*eventName*/, std::string_view /*parameter*/,
                       std::string_view /*value*/) {}
};

}  // namespace deepworks

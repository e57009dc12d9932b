/*
 * Forwards analytics events to a wrapper class by static calls over the bridge. The first event
 * adds an AnalyticsMgr node to the scene, whose OnCreate starts the wrapper with the key from the
 * settings.
 */
#include "services/analytics/analytics_mgr.h"

#include <string>

#include "framework/settings.h"
#include "services/bridge_call.h"

namespace deepworks {
namespace {

constexpr std::string_view kWrapperClass = "vyx.fm.z";
constexpr std::string_view kStart = "a";
constexpr std::string_view kBareEvent = "b";
constexpr std::string_view kEventWithValue = "c";

struct Wrapper : Singletons<Wrapper> {
  bool started = false;
};

void Send(std::string_view method, const BridgeArguments& arguments) {
  // OnCreate sets this flag, so once the manager has started no later event adds another.
  if (!Wrapper::Instance().started)
    Engine::Current().Root().AddChild("AnalyticsMgr").Add<AnalyticsMgr>();
  TryStatic(kWrapperClass, method, arguments);
}

}  // namespace

void AnalyticsMgr::LogEvent(std::string_view eventName) {
  Send(kBareEvent, {std::string(eventName)});
}

void AnalyticsMgr::LogEvent(std::string_view eventName, std::string_view par) {
  Send(kEventWithValue, {std::string(eventName), std::string(par)});
}

void AnalyticsMgr::OnCreate() {
  // An extra manager removes itself before it can start the wrapper again.
  if (instance) return Owner().Destroy();
  instance = this;
  Wrapper::Instance().started = true;
  TryStatic(kWrapperClass, kStart, {Settings::Instance().analytics_key});
}

}  // namespace deepworks

// What answers on a desktop in place of the partner component, the analytics wrapper and the second
// ad network. Every video pays out on a later frame, and events go to the debug log.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/device/bridge.h"
#include "platform/call_log.h"

namespace platform {

enum class Conduct {
  kWilling,
  // A video is shown but does not pay out.
  kRefusing,
  // There is no video to show.
  kNotReady,
  // A video is shown and no answer follows, unless one is given to Send.
  kSilent,
  // Every call throws.
  kFailing,
};

class StandInBridge final : public engine::Bridge {
 public:
  // Records every call, failing ones too. The second network's count as calls to a partner.
  explicit StandInBridge(CallLog* calls = nullptr) : calls_(calls) {}

  engine::BridgeValue CallActivity(std::string_view method,
                                   const engine::BridgeArguments& arguments) override;
  engine::BridgeValue CallStatic(std::string_view class_name, std::string_view method,
                                 const engine::BridgeArguments& arguments) override;
  engine::BridgeValue CallObject(engine::BridgeObject object, std::string_view method,
                                 const engine::BridgeArguments& arguments) override;
  std::vector<engine::BridgeMessage> TakeMessages() override;

  // Has a message arrive with the next frame.
  void Send(engine::BridgeMessage message);

  Conduct partner = Conduct::kWilling;
  Conduct analytics = Conduct::kWilling;
  Conduct second_network = Conduct::kWilling;

 private:
  class Invocation;
  using EventValues = engine::StringMap<std::string>;

  Invocation Accept(std::string_view to, Conduct conduct, std::string_view method,
                    const engine::BridgeArguments& arguments);
  std::string Describe(const engine::BridgeValue& value) const;

  void ShowPartnerVideo(const Invocation& call);
  void LogFunnelEvent(const Invocation& call);
  engine::BridgeValue CallAnalytics(const Invocation& call);
  engine::BridgeValue CallSecondNetwork(const Invocation& call);
  void ShowSecondNetworkVideo();
  void SendFromSecondNetwork(std::string method);

  CallLog* calls_;
  std::vector<engine::BridgeMessage> messages_;
  // The map objects that have been handed out and not yet sent with an event, by id.
  std::map<int, EventValues> event_values_;
  int last_object_id_ = 0;
  bool second_video_loaded_ = false;
};

}  // namespace platform

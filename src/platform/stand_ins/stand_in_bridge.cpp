/*
 * Answers the game's calls by method name and argument count, and queues in messages_ whatever the
 * far side would send back, for TakeMessages to collect. Calls to a known class or object pass
 * through Accept first, which records them and throws if the conduct is kFailing; the rest then
 * follows the Conduct set for that recipient. Maps for events live in event_values_ from
 * rodivLogEventMap, through put, to the rodivLogEvent that uses them up.
 */
#include "platform/stand_ins/stand_in_bridge.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

using engine::BridgeArguments;
using engine::BridgeError;
using engine::BridgeObject;
using engine::BridgeValue;

constexpr std::string_view kAnalyticsClass = "vyx.fm.z";
constexpr std::string_view kSecondNetworkClass = "olvat.secondads.SecondAds";
constexpr char kSecondNetworkReceiver[] = "SecondAdSDK";

constexpr std::string_view kPaidOut = "0";
constexpr std::string_view kNotPaidOut = "1";

}  // namespace

// As on the far side, a method is known by its name together with its arguments.
class StandInBridge::Invocation {
 public:
  // Keeps a view and a reference, so it must not outlive the call whose method and arguments it
  // describes.
  Invocation(std::string_view method, const BridgeArguments& arguments)
      : method_(method), arguments_(arguments) {}

  bool Is(std::string_view method, std::size_t argument_count) const {
    return method_ == method && arguments_.size() == argument_count;
  }

  const BridgeValue& Argument(std::size_t index) const { return arguments_[index]; }

  // The index is not checked, so Is must first have matched a large enough count. An argument of
  // the wrong type is reported like an unknown method.
  const std::string& Text(std::size_t index) const {
    const auto* text = std::get_if<std::string>(&arguments_[index]);
    if (!text) throw Unknown();
    return *text;
  }

  BridgeError Unknown() const {
    return BridgeError(fmt::format("no method {} with these arguments", method_));
  }

 private:
  std::string_view method_;
  const BridgeArguments& arguments_;
};

BridgeValue StandInBridge::CallActivity(std::string_view method, const BridgeArguments& arguments) {
  const Invocation call = Accept(recipient::kPartner, partner, method, arguments);
  // With kRefusing or kSilent an ad still counts as enabled; the difference shows when the video
  // is run.
  if (call.Is("rodivIsEnabledAd", 1)) return partner != Conduct::kNotReady;
  if (call.Is("rodivLogEventMap", 0)) {
    // Counting up first makes 1 the first id, and ids are not reused after a map is erased.
    event_values_.try_emplace(++last_object_id_);
    return BridgeObject{last_object_id_};
  }
  if (call.Is("rodivShowAd", 3)) {
    ShowPartnerVideo(call);
  } else if (call.Is("rodivLogEvent", 2)) {
    LogFunnelEvent(call);
  } else {
    throw call.Unknown();
  }
  return {};
}

BridgeValue StandInBridge::CallStatic(std::string_view class_name, std::string_view method,
                                      const BridgeArguments& arguments) {
  // Of the conducts, analytics responds to kFailing alone, in Accept; the others make no
  // difference to it.
  if (class_name == kAnalyticsClass) {
    return CallAnalytics(Accept(recipient::kAnalytics, analytics, method, arguments));
  }
  if (class_name == kSecondNetworkClass) {
    return CallSecondNetwork(Accept(recipient::kPartner, second_network, method, arguments));
  }
  // Thrown before Accept, so a call to an unknown class is not recorded.
  throw BridgeError(fmt::format("no class {}", class_name));
}

BridgeValue StandInBridge::CallObject(BridgeObject object, std::string_view method,
                                      const BridgeArguments& arguments) {
  const Invocation call = Accept(recipient::kPartner, partner, method, arguments);
  const auto values = event_values_.find(object.id);
  // An object whose event has been logged is no longer in the map, so a late put fails here too.
  if (values == event_values_.end() || !call.Is("put", 2)) throw call.Unknown();
  values->second.insert_or_assign(call.Text(0), call.Text(1));
  return {};
}

std::vector<engine::BridgeMessage> StandInBridge::TakeMessages() {
  // Leaves the queue empty, so that a message is handed over once.
  return std::exchange(messages_, {});
}

void StandInBridge::Send(engine::BridgeMessage message) { messages_.push_back(std::move(message)); }

StandInBridge::Invocation StandInBridge::Accept(std::string_view to, Conduct conduct,
                                                std::string_view method,
                                                const BridgeArguments& arguments) {
  // Recording comes before the throw so that failing calls are logged. Arguments are turned into
  // text now, because a map can change or be erased later.
  if (calls_) {
    Call call{to, std::string(method)};
    for (const BridgeValue& argument : arguments) call.args.push_back(Describe(argument));
    calls_->Record(std::move(call));
  }
  if (conduct == Conduct::kFailing) throw BridgeError(fmt::format("{} failed", method));
  return {method, arguments};
}

std::string StandInBridge::Describe(const BridgeValue& value) const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return fmt::to_string(*flag);
  const auto* object = std::get_if<BridgeObject>(&value);
  // A map with the one entry level=3 becomes "{level=3}". A map already used up, like a value of
  // some other type, becomes "null".
  if (!object || !event_values_.contains(object->id)) return "null";
  std::vector<std::string> entries;
  for (const auto& [key, text] : event_values_.at(object->id))
    entries.push_back(fmt::format("{}={}", key, text));
  return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

// The arguments are the position, then the receiver and method to answer to. For position "shop" a
// willing partner sends "shop|0", while kRefusing and kNotReady send "shop|1".
void StandInBridge::ShowPartnerVideo(const Invocation& call) {
  const std::string& position = call.Text(0);
  engine::LogDebug("Partner video for {}", position);
  if (partner == Conduct::kSilent) return;
  Send({.receiver = call.Text(1),
        .method = call.Text(2),
        .text =
            fmt::format("{}|{}", position, partner == Conduct::kWilling ? kPaidOut : kNotPaidOut)});
}

void StandInBridge::LogFunnelEvent(const Invocation& call) {
  const BridgeValue& value = call.Argument(1);
  engine::LogDebug("Funnel event {} {}", call.Text(0), Describe(value));
  // The map is erased after Describe has read it; passing the same object to a second event logs
  // "null".
  if (const auto* object = std::get_if<BridgeObject>(&value)) event_values_.erase(object->id);
}

BridgeValue StandInBridge::CallAnalytics(const Invocation& call) {
  if (call.Is("a", 1)) {
    engine::LogDebug("Analytics started");
  } else if (call.Is("b", 1)) {
    engine::LogDebug("Analytics event {}", call.Text(0));
  } else if (call.Is("c", 2)) {
    engine::LogDebug("Analytics event {} {}", call.Text(0), call.Text(1));
  } else {
    throw call.Unknown();
  }
  return {};
}

BridgeValue StandInBridge::CallSecondNetwork(const Invocation& call) {
  if (call.Is("isReadyVideo", 0)) return second_video_loaded_;
  if (call.Is("init", 3)) {
    engine::LogDebug("Second ad network started for {}", call.Text(0));
  } else if (call.Is("requstVideo", 0)) {
    // Under kSilent the video still counts as loaded, which isReadyVideo shows, though no message
    // says so.
    second_video_loaded_ = second_network != Conduct::kNotReady;
    SendFromSecondNetwork(second_video_loaded_ ? "OnVideoLoadSuccess" : "OnVideoLoadFail");
  } else if (call.Is("showVideo", 0)) {
    ShowSecondNetworkVideo();
  } else {
    throw call.Unknown();
  }
  return {};
}

void StandInBridge::ShowSecondNetworkVideo() {
  // Showing uses up the loaded video, so a second showVideo without a new request does nothing.
  if (!std::exchange(second_video_loaded_, false)) return;
  SendFromSecondNetwork("OnVideoOpen");
  // The reward is queued between open and close, so a listener that settles up on close already
  // knows of it. With kRefusing just the open and close are sent.
  if (second_network == Conduct::kWilling) SendFromSecondNetwork("OnVideoReward");
  SendFromSecondNetwork("OnVideoClose");
}

void StandInBridge::SendFromSecondNetwork(std::string method) {
  // The one place where kSilent mutes this network, so its messages should all go through here.
  if (second_network != Conduct::kSilent) Send({kSecondNetworkReceiver, std::move(method)});
}

}  // namespace platform

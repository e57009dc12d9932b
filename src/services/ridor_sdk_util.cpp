/*
 * Passes video requests and funnel events to the partner through bridge calls, and pairs the
 * partner's answers with the callbacks that wait for them. CreateAd files a callback under its
 * position and asks for the video. The answer comes back later as a message, through OnMessage to
 * OnAdCallback, which takes the callback out and runs it. Funnel events wait for no answer, and
 * those sent through LogOnce leave a mark in the preferences.
 */
#include "services/ridor_sdk_util.h"

#include <utility>

#include "engine/core/strings.h"
#include "engine/preferences.h"
#include "services/bridge_call.h"

namespace deepworks {
namespace {

constexpr std::string_view kPaidOut = "0";

constexpr std::string_view kLogEventMethod = "rodivLogEvent";
constexpr std::string_view kLogEventFailure = "Rodiv-LogEvent:";

BridgeValue TryPartner(std::string_view prefix, std::string_view method,
                       const BridgeArguments& arguments) {
  return TryBridge(prefix, [&](Bridge& bridge) { return bridge.CallActivity(method, arguments); });
}

// A map on the partner's side that holds the values.
BridgeObject MakeEventMap(Bridge& bridge, const StringMap<std::string>& values) {
  const BridgeValue answer = bridge.CallActivity("rodivLogEventMap", {});
  const auto* const map = std::get_if<BridgeObject>(&answer);
  if (!map) throw BridgeError("the partner gave no map");
  for (const auto& [key, value] : values) bridge.CallObject(*map, "put", {key, value});
  return *map;
}

}  // namespace

RidorSdkUtil& RidorSdkUtil::GetInstance() {
  if (!instance) {
    // The node bears the name that CreateAd hands to the partner as the address for answers, and
    // it is kept across scenes so that a late answer still finds it.
    Node& node = Engine::Current().Root().AddChild(std::string(CALLBACK_OBJ));
    node.KeepAcrossScenes();
    instance = &node.Add<RidorSdkUtil>();
  }
  return *instance;
}

void RidorSdkUtil::CreateAd(std::string_view adPostionName, AdCallback callback) {
  const std::string position(adPostionName);
  // Filed before the partner is called, so that an answer arriving during that call already finds
  // its callback.
  callbackMap_.insert_or_assign(position, std::move(callback));
  TryPartner("Rodiv-ShowAD:", "rodivShowAd", {position, std::string(CALLBACK_OBJ), kAnswerMethod});
}

void RidorSdkUtil::OnAdCallback(std::string_view positionAdResult) {
  const std::vector<std::string_view> parts = Split(positionAdResult, '|');
  const auto found = callbackMap_.find(parts[0]);
  // The partner may repeat itself, and its messages come from outside: only the first answer to a
  // show counts.
  if (found == callbackMap_.end()) {
    LogError("The partner's answer {} is for no video that awaits one, and pays nothing",
             engine::Quoted(positionAdResult));
    return;
  }
  // Taken out first, since the callback may ask for the next video of the same position.
  const AdCallback callback = std::move(found->second);
  callbackMap_.erase(found);
  // "BoxItem|0" and a bare "BoxItem" give true, while "BoxItem|1" gives false.
  callback(parts.size() == 1 || parts[1] == kPaidOut);
}

bool RidorSdkUtil::IsEnabledAd(std::string_view adPostionName) {
  return IsYes(TryPartner("Rodiv-IsEnabledAd:", "rodivIsEnabledAd", {std::string(adPostionName)}));
}

void RidorSdkUtil::LogEvent(std::string_view key, std::string_view value) {
  TryPartner(kLogEventFailure, kLogEventMethod, {std::string(key), std::string(value)});
}

void RidorSdkUtil::LogEvent(std::string_view key, const StringMap<std::string>& values) {
  // Building the map inside the lambda puts its bridge calls, and the error thrown for a missing
  // map, under the same failure prefix as the event itself.
  TryBridge(kLogEventFailure, [&](Bridge& bridge) {
    return bridge.CallActivity(kLogEventMethod, {std::string(key), MakeEventMap(bridge, values)});
  });
}

void RidorSdkUtil::LogOnce(std::string_view key) {
  if (Logged(key)) return;
  // Marked before sending, so a send that fails is not tried again at the next call.
  SetLog(key);
  GetInstance().LogEvent(key);
}

bool RidorSdkUtil::Logged(std::string_view key) {
  return Engine::Current().Prefs().GetInt(key) == 1;
}

void RidorSdkUtil::SetLog(std::string_view key) { Engine::Current().Prefs().Set(key, 1); }

void RidorSdkUtil::OnMessage(std::string_view method, std::string_view text) {
  if (method == kAnswerMethod) OnAdCallback(text);
}

}  // namespace deepworks

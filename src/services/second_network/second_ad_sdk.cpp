/*
 * Calls a static wrapper class of the ad network and turns the messages that come back into
 * signals. Creation names the node and starts the network. After that, requests go out through
 * TryStatic and results arrive in OnMessage, which finds the signal in a table. Listeners use the
 * shared Events object and need no reference to this component.
 */
#include "services/second_network/second_ad_sdk.h"

#include "framework/settings.h"
#include "services/bridge_call.h"

namespace deepworks {
namespace {

using Events = SecondAdSDK::Events;

constexpr std::string_view kWrapperClass = "olvat.secondads.SecondAds";
constexpr char kProductName[] = "Deepworks";

// One row pairs a message name with the Events member to emit. The suffix appears in the debug log
// only, and is empty where a row leaves it out.
struct Answer {
  std::string_view method;
  Signal<> Events::*event;
  std::string_view log_suffix;
};

constexpr Answer kAnswers[] = {
    {"OnVideoLoadSuccess", &Events::OnVideoLoadSuccessEvent, "!"},
    {"OnVideoLoadFail", &Events::OnVideoLoadFailEvent},
    {"OnVideoOpen", &Events::OnVideoOpenEvent},
    {"OnVideoClick", &Events::OnVideoClickEvent},
    {"OnVideoReward", &Events::OnVideoRewardEvent},
    {"OnVideoClose", &Events::OnVideoCloseEvent},
    {"OnInterstitialClick", &Events::OnInterstitialClickEvent, "!"},
    {"OnInterstitialClose", &Events::OnInterstitialCloseEvent},
    {"OnInterstitialWillClose", &Events::OnInterstitialWillCloseEvent},
    {"OnInterstitialLoadSuccess", &Events::OnInterstitialLoadSuccessEvent},
    {"OnInterstitialLoadFail", &Events::OnInterstitialLoadFailEvent},
    {"OnInterstitialOpen", &Events::OnInterstitialOpenEvent},
    {"OnBannerOpen", &Events::OnBannerOpenEvent},
    {"OnBannerClick", &Events::OnBannerClickEvent},
    {"OnBannerLoadSuccess", &Events::OnBannerLoadSuccessEvent},
    {"OnBannerLoadFail", &Events::OnBannerLoadFailEvent},
};

}  // namespace

void SecondAdSDK::Init() {
  const Settings& settings = Settings::Instance();
  TryStatic(kWrapperClass, "init",
            {kProductName, settings.second_network_app_id, settings.second_network_code_id});
}

void SecondAdSDK::RequestVideo() { TryStatic(kWrapperClass, "requstVideo"); }

void SecondAdSDK::ShowVideo() { TryStatic(kWrapperClass, "showVideo"); }

bool SecondAdSDK::IsReadyVideo() const { return IsYes(TryStatic(kWrapperClass, "isReadyVideo")); }

void SecondAdSDK::OnBecomeInstance() {
  // The network sends its answers to this name.
  Owner().SetName("SecondAdSDK");
  // Comes after the naming, so that an answer sent during the start already finds the node by its
  // name.
  Init();
}

void SecondAdSDK::OnMessage(std::string_view method, std::string_view /*text*/) {
  // The names in the table are distinct, so a message emits one signal at most, and an unknown
  // name passes without effect.
  for (const Answer& answer : kAnswers) {
    if (answer.method != method) continue;
    LogDebug("Rodiv.....{}{}", method, answer.log_suffix);
    (Events::Instance().*answer.event).Emit();
  }
}

}  // namespace deepworks

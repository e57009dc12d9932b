// The bridge to a second ad network. The game does not use it: it works where a scene places it.
#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "framework/persistent.h"
#include "framework/singletons.h"

namespace deepworks {

// Its node must be top-level to get the network's answers. A call that fails is logged.
class SecondAdSDK : public Persistent<SecondAdSDK> {
 public:
  // The network's answer "OnVideoOpen" emits `Events::Instance().OnVideoOpenEvent`, and so on.
  struct Events : Singletons<Events> {
    Signal<> OnVideoLoadSuccessEvent;
    Signal<> OnVideoLoadFailEvent;
    Signal<> OnVideoOpenEvent;
    Signal<> OnVideoClickEvent;
    Signal<> OnVideoRewardEvent;
    Signal<> OnVideoCloseEvent;
    Signal<> OnInterstitialClickEvent;
    Signal<> OnInterstitialCloseEvent;
    Signal<> OnInterstitialWillCloseEvent;
    Signal<> OnInterstitialLoadSuccessEvent;
    Signal<> OnInterstitialLoadFailEvent;
    Signal<> OnInterstitialOpenEvent;
    Signal<> OnBannerOpenEvent;
    Signal<> OnBannerClickEvent;
    Signal<> OnBannerLoadSuccessEvent;
    Signal<> OnBannerLoadFailEvent;
  };

  // Gives the network the game's name and the ids from the settings. Creation does this.
  void Init();
  void RequestVideo();
  void ShowVideo();
  bool IsReadyVideo() const;

  // These are empty, since the network's wrapper has videos only.
  void SetEnableLog(bool /*enabled*/) {}
  void RequestInterstitial() {}
  void ShowInterstitial() {}
  bool IsReadyInterstitial() const { return false; }
  void RequestBanner() {}
  void DestoryBanner() {}

 private:
  void OnBecomeInstance() override;
  void OnMessage(std::string_view method, std::string_view text) override;
};

}  // namespace deepworks

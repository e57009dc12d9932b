// The publisher's ad facade: the same calls and listeners, whichever network the adapter serves.
#pragma once

#include <functional>
#include <string_view>

#include "framework/singletons.h"

namespace deepworks::Halbric::Library {

enum class BannerAdPosition { TOP = 0, BOTTOM = 1 };

// The listeners of one kind of ad, any of which may be empty.
struct ADAction {
  using Callback = std::function<void()>;
  using FailCallback = std::function<void(std::string_view reason)>;

  void FuncOnLoad() const { Call(onLoad); }
  void FuncOnLoadFail(std::string_view reason) const { Call(onLoadFail, reason); }
  void FuncOnShow() const { Call(onShow); }
  void FuncOnClick() const { Call(onClick); }
  void FuncOnReward() const { Call(onReward); }
  void FuncOnClose() const { Call(onClose); }

  Callback onLoad;
  FailCallback onLoadFail;
  Callback onShow;
  Callback onClick;
  Callback onReward;
  Callback onClose;

 private:
  // Takes a copy, so that a listener may replace itself.
  template <typename Listener, typename... Args>
  static void Call(Listener listener, Args... args) {
    if (listener) listener(args...);
  }
};

// Whatever is passed on goes to `AdAdapterSDK::Instance`, and throws while there is none.
class TorvaneAdManager : public Singletons<TorvaneAdManager> {
 public:
  using Callback = ADAction::Callback;

  static constexpr std::string_view LOG_TAG = "TorvaneAdManager";

  // These are empty, since the partner starts, loads and ends by itself.
  static void Init() {}
  static void checkSDKInit() {}
  static void Destroy() {}
  static void LoadRewardAd() {}

  static bool IsRewardAdReady(std::string_view trigger);
  static void SetShowRewardAdListener(Callback onAdShowed, Callback onAdClicked,
                                      Callback onAdClosed, Callback onAdReward);
  static void ShowRewardAd(std::string_view trigger);

  static bool IsInterstitialAdReady();
  static void SetShowInterstitialAdListener(Callback onAdShowed, Callback onAdClicked,
                                            Callback onAdClosed);
  static void LoadInterstitialAd();
  static void ShowInterstitialAd();

  static bool IsBannerAdRready() { return false; }
  static void SetLoadBannerAdListener(Callback onSuccess, ADAction::FailCallback onFail);
  // Impressions are not reported.
  static void SetShowBannerAdListener(const Callback& onAdImpressed, Callback onAdClicked);
  static void LoadBannerAd();
  static void ShowBannerAd(BannerAdPosition position);
  static void HideBannerAd();

  ADAction adVideo;
  ADAction adInterstitial;
  ADAction adBanner;
};

// Empty: the publisher has no service besides its ads.
struct TorvaneSDK {};

}  // namespace deepworks::Halbric::Library

/*
 * Forwards ad calls to the current AdAdapterSDK and keeps the listeners of each kind of ad in the
 * singleton. Listeners must be set before the ad is shown: the adapter copies the reward listener
 * as ShowRewardAd reaches it, so one that is set later does not count for that video.
 */
#include "services/videos/torvane_ad_manager.h"

#include <stdexcept>
#include <utility>

#include "services/videos/ad_adapter_sdk.h"

namespace deepworks::Halbric::Library {
namespace {

AdAdapterSDK& Adapter() {
  // The adapter is looked up at each call and not remembered, so one that is created later is
  // still found.
  if (!AdAdapterSDK::Instance) throw std::logic_error("There is no ad adapter yet");
  return *AdAdapterSDK::Instance;
}

void SetShowListeners(ADAction& ad, ADAction::Callback shown, ADAction::Callback clicked,
                      ADAction::Callback closed) {
  // All three are replaced together, so an empty argument clears what an earlier show had set. The
  // load listeners are not touched.
  ad.onShow = std::move(shown);
  ad.onClick = std::move(clicked);
  ad.onClose = std::move(closed);
}

}  // namespace

bool TorvaneAdManager::IsRewardAdReady(std::string_view trigger) {
  return Adapter().IsReadyVideo(trigger);
}

void TorvaneAdManager::SetShowRewardAdListener(Callback onAdShowed, Callback onAdClicked,
                                               Callback onAdClosed, Callback onAdReward) {
  ADAction& video = Instance().adVideo;
  SetShowListeners(video, std::move(onAdShowed), std::move(onAdClicked), std::move(onAdClosed));
  video.onReward = std::move(onAdReward);
}

void TorvaneAdManager::ShowRewardAd(std::string_view trigger) { Adapter().ShowVideo(trigger); }

bool TorvaneAdManager::IsInterstitialAdReady() { return Adapter().IsReadyInterstitial(); }

void TorvaneAdManager::SetShowInterstitialAdListener(Callback onAdShowed, Callback onAdClicked,
                                                     Callback onAdClosed) {
  SetShowListeners(Instance().adInterstitial, std::move(onAdShowed), std::move(onAdClicked),
                   std::move(onAdClosed));
}

void TorvaneAdManager::LoadInterstitialAd() { Adapter().LoadInterstitial(); }

void TorvaneAdManager::ShowInterstitialAd() { Adapter().ShowInterstitial(); }

void TorvaneAdManager::SetLoadBannerAdListener(Callback onSuccess, ADAction::FailCallback onFail) {
  // Only the load listeners change here; the click listener is set by SetShowBannerAdListener, so
  // the two calls can come in either order.
  Instance().adBanner.onLoad = std::move(onSuccess);
  Instance().adBanner.onLoadFail = std::move(onFail);
}

void TorvaneAdManager::SetShowBannerAdListener(const Callback&, Callback onAdClicked) {
  Instance().adBanner.onClick = std::move(onAdClicked);
}

void TorvaneAdManager::LoadBannerAd() { Adapter().LoadBanner(); }

void TorvaneAdManager::ShowBannerAd(BannerAdPosition) { Adapter().ShowBanner(); }

// The adapter knows no hiding, so this is passed on as the end of the banner.
void TorvaneAdManager::HideBannerAd() { Adapter().DestroyBanner(); }

}  // namespace deepworks::Halbric::Library

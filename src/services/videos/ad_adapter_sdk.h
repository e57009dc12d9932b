// The adapter between the ad facade and the partner, which has rewarded videos and nothing else.
#pragma once

#include <string_view>

#include "framework/persistent.h"

namespace deepworks {

class AdAdapterSDK : public Persistent<AdAdapterSDK> {
 public:
  // The partner loads its videos by itself. An adapter for a network that does not may say no.
  virtual bool IsReadyVideo(std::string_view /*trigger*/) const { return true; }
  // A video that pays out is reported, once, to the reward listener that the facade held when it
  // was shown; nothing else is reported.
  void ShowVideo(std::string_view trigger);

  // These are empty, since the partner has neither interstitials nor banners.
  bool IsReadyInterstitial() const { return false; }
  void LoadInterstitial() {}
  void ShowInterstitial() {}
  void LoadBanner() {}
  void ShowBanner() {}
  void DestroyBanner() {}
};

// Empty: the partner's answers go to the bridge instead.
class AdAdapterEvents : public Persistent<AdAdapterEvents> {};

}  // namespace deepworks

#include "services/videos/ad_adapter_sdk.h"

#include "services/ridor_sdk_util.h"
#include "services/videos/torvane_ad_manager.h"

namespace deepworks {

void AdAdapterSDK::ShowVideo(std::string_view trigger) {
  // The reward listener of this show, and not the latest one: a late answer pays for the request
  // that it answers, and not for a later request that has since set its own listener.
  RidorSdkUtil::GetInstance().CreateAd(
      trigger,
      [reward = Halbric::Library::TorvaneAdManager::Instance().adVideo.onReward](bool paid_out) {
        if (paid_out && reward) reward();
      });
}

}  // namespace deepworks

#include "services/videos/ad_adapter_sdk.h"

#include "services/ridor_sdk_util.h"
#include "services/videos/torvane_ad_manager.h"

namespace deepworks {
namespace {

void OnVideoAnswer(bool paid_out) {
  if (paid_out) Halbric::Library::TorvaneAdManager::Instance().adVideo.FuncOnReward();
}

}  // namespace

void AdAdapterSDK::ShowVideo(std::string_view trigger) {
  RidorSdkUtil::GetInstance().CreateAd(trigger, OnVideoAnswer);
}

}  // namespace deepworks

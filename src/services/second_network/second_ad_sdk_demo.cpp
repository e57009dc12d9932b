/*
 * Draws two columns of buttons, each with a readiness display, a request button and a show button,
 * and passes clicks on to SecondAdSDK.
 */
#include "services/second_network/second_ad_sdk_demo.h"

#include <fmt/core.h>

#include "services/second_network/second_ad_sdk.h"

namespace deepworks {
namespace {

constexpr Vec2 kButtonSize{200, 200};
constexpr float kVideoX = 0;
constexpr float kInterstitialX = 300;
constexpr float kReadyY = 0;
constexpr float kRequestY = 600;
constexpr float kShowY = 900;

}  // namespace

void SecondAdSDKDemo::DeclareButtons() {
  const SecondAdSDK* const network = SecondAdSDK::Instance.Get();
  if (!network) return;
  Column(kVideoX, network->IsReadyVideo(), &SecondAdSDK::RequestVideo, &SecondAdSDK::ShowVideo);
  Column(kInterstitialX, network->IsReadyInterstitial(), &SecondAdSDK::RequestInterstitial,
         &SecondAdSDK::ShowInterstitial);
}

// The member pointers let one function serve both columns. It relies on the null test that
// DeclareButtons makes before calling it.
void SecondAdSDKDemo::Column(float x, bool ready, Action request, Action show) {
  SecondAdSDK& network = *SecondAdSDK::Instance;
  // The click result is ignored, as this button only displays the state.
  GuiButton({x, kReadyY}, kButtonSize, fmt::format("isready.........{}", ready));
  if (GuiButton({x, kRequestY}, kButtonSize, "request.........")) (network.*request)();
  if (GuiButton({x, kShowY}, kButtonSize, "show.........")) (network.*show)();
}

}  // namespace deepworks

/*
 * Registers the component classes of the services, from videos and analytics to remote settings
 * and the second ad network, with the registry it is given.
 */
#include "services/service_components.h"

#include "engine/scene/template.h"
#include "services/analytics/analytics_mgr.h"
#include "services/analytics/idle_loggers.h"
#include "services/remote_settings/fetchers.h"
#include "services/sdk_manager.h"
#include "services/second_network/idle_services.h"
#include "services/second_network/second_ad_sdk.h"
#include "services/second_network/second_ad_sdk_demo.h"
#include "services/videos/ad_adapter_sdk.h"

namespace deepworks {

// A service component that templates are to use needs its type in one of these lists.
void RegisterServiceComponents(ComponentRegistry& registry) {
  registry.Register<SDKManager, AdAdapterSDK, AdAdapterEvents>();
  registry.Register<AnalyticsMgr, SecondAnalyticsManager, FBMessage>();
  registry.Register<WWWJsonData, WWWDovoVazData>();
  registry.Register<SecondAdSDK, SecondAdSDKDemo, FeedService, SocialTestService>();
}

}  // namespace deepworks

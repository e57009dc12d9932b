/*
 * Passes one registry through the component registration of each lower layer in turn, then adds
 * the two component types that come from the app layer.
 */
#include "app/wiring.h"

#include "app/game_app.h"
#include "app/loading_view.h"
#include "framework/framework_components.h"
#include "production/scene/site_components.h"
#include "screens/screen_components.h"
#include "services/service_components.h"

namespace deepworks {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterFrameworkComponents(registry);
  RegisterServiceComponents(registry);
  RegisterSiteComponents(registry);
  RegisterScreenComponents(registry);
  registry.Register<GameApp, LoadingView>();
}

}  // namespace deepworks

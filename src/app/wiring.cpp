#include "app/wiring.h"

#include "app/reward_wiring.h"
#include "framework/framework_components.h"
#include "screens/screen_components.h"
#include "services/service_components.h"

namespace deepworks {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterFrameworkComponents(registry);
  RegisterServiceComponents(registry);
  RegisterScreenComponents(registry);
}

void InstallPorts() { Port<RewardScreens>::Install<GameRewardScreens>(); }

}  // namespace deepworks

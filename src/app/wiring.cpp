#include "app/wiring.h"

#include "framework/framework_components.h"
#include "services/service_components.h"

namespace deepworks {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterFrameworkComponents(registry);
  RegisterServiceComponents(registry);
}

}  // namespace deepworks

#include "app/wiring.h"

#include "framework/framework_components.h"

namespace deepworks {

void RegisterGameComponents(ComponentRegistry& registry) { RegisterFrameworkComponents(registry); }

}  // namespace deepworks

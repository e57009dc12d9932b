// Makes the rows, panels and workers of a site known to the templates.
#pragma once

#include "framework/prelude.h"

namespace engine {
class ComponentRegistry;
}

namespace deepworks {

void RegisterSiteComponents(ComponentRegistry& registry);

}  // namespace deepworks

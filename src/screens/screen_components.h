// The components of the screens, for the templates.
#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace deepworks {

void RegisterScreenComponents(ComponentRegistry& registry);

}  // namespace deepworks

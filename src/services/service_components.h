// The services' components, for the templates to use.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace deepworks {

void RegisterServiceComponents(engine::ComponentRegistry& registry);

}  // namespace deepworks

// The framework's components and shorthands, for the templates to use.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace deepworks {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

}  // namespace deepworks

// The engine's own components and tags, which every template can use.
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterBuiltInComponents(ComponentRegistry& registry);

}  // namespace engine

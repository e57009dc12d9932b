// A stored tree of nodes and components, from which copies are made. docs/templates.md gives the
// grammar.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/markup/element.h"
#include "engine/scene/node.h"

namespace engine {

struct Template : Asset {
  static constexpr std::string_view kKind = "template";
  static std::shared_ptr<Template> Load(AssetStore& store, const AssetSource& source);

  // Makes a copy as the parent's last child, named after the template unless its root has a name.
  // When the template is broken or a component's creation throws, so does this, and no copy stays.
  Node& Instantiate(Node& parent) const;

  // Makes a copy of each child of the root, and not of the root itself.
  void InstantiateChildren(Node& parent) const;

  Element root;
};

// The components, tags and shorthands that templates can use.
class ComponentRegistry {
 public:
  // Under its class name, as <Name .../> or in component="Name".
  template <std::derived_from<Component>... T>
  void Register() {
    ((factories_[TypeName<T>()] = [] { return std::unique_ptr<Component>(new T()); }), ...);
  }

  // A lower-case tag makes a node with these components.
  void RegisterTag(std::string tag, std::vector<std::string> components);

  // A node with this attribute gets the component, which reads it.
  void RegisterShorthand(std::string attribute, std::string component);

 private:
  friend class TemplateBuilder;

  StringMap<std::unique_ptr<Component> (*)()> factories_;
  StringMap<std::vector<std::string>> tags_;
  StringMap<std::string> shorthands_;
};

}  // namespace engine

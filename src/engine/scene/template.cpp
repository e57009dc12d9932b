/*
 * Builds node trees from markup elements. Loading a template parses its elements and applies the
 * shared styles once, and each copy then gets a builder of its own. The builder records a Reader
 * for each element it visits, so that attributes are loaded only when the whole tree exists and a
 * path can lead to any node in it. The registry tells it which components a tag, a shorthand
 * attribute or a name stands for.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>

#include <cctype>
#include <deque>

#include "engine/engine.h"
#include "engine/markup/expand.h"
#include "engine/scene/node_properties.h"
#include "engine/scene/placement_markup.h"

namespace engine {

// Makes one copy in passes: the nodes with their components, then the components' attributes, then
// their creation, and last their enabling.
class TemplateBuilder {
 public:
  TemplateBuilder(Node& parent, std::string_view name)
      : root_(parent.AddChild(std::string(name))) {}

  Node& Build(const Element& element) {
    try {
      BuildNode(element, root_);
      for (Reader& reader : readers_) Load(reader);
      std::vector<Component*> components;
      ListChildrenFirst(root_, components);
      for (Component* component : components) {
        // The OnCreate of an earlier component may have destroyed this one.
        if (component->IsExpired()) continue;
        component->OnCreate();
        // Set only once OnCreate has returned: World::Farewell skips components without it, so one
        // whose creation threw gets no OnDestroy.
        component->created_ = true;
      }
      // A loop of its own, so that no component goes live here before the creation of the others
      // is over.
      for (Component* component : components) component->UpdateLiveness();
    } catch (...) {
      root_.Destroy();
      throw;
    }
    return root_;
  }

 private:
  // One element and the components that read it.
  struct Reader {
    NodeProperties properties;
    bool is_node = false;
    std::vector<Component*> components;
  };

  // The case of the first letter decides: upper case is a component, anything else a node. The tag
  // must not be empty.
  static bool IsComponent(const Element& element) {
    return std::isupper(static_cast<unsigned char>(element.tag.front())) != 0;
  }

  Reader& AddReader(const Element& element, Node& node) {
    return readers_.emplace_back(
        Reader{NodeProperties(element, engine_.Assets(), node, root_), !IsComponent(element)});
  }

  // Components are attached in a fixed order: those of the tag, those of shorthand attributes,
  // those listed in "component", and then child elements that are components. The first three
  // kinds share this element's reader; a component child gets its own, with the same node. The
  // order counts, because Load gives "enabled" to the reader's first component.
  void BuildNode(const Element& element, Node& node) {
    const ComponentRegistry& registry = engine_.Registry();
    const auto tag = registry.tags_.find(element.tag);
    if (tag == registry.tags_.end()) {
      throw MarkupError(element.place, fmt::format("unknown tag <{}>", element.tag));
    }

    Reader& reader = AddReader(element, node);
    ReadNode(reader.properties, node);
    for (const std::string& name : tag->second) AddComponent(name, node, reader);
    for (const Attribute& attribute : element.attributes) {
      const auto shorthand = registry.shorthands_.find(attribute.name);
      if (shorthand != registry.shorthands_.end()) AddComponent(shorthand->second, node, reader);
    }
    std::string listed;
    reader.properties.Read("component", listed);
    for (std::string_view name : Words(listed)) AddComponent(name, node, reader);

    for (const Element& child : element.children) {
      if (IsComponent(child)) {
        AddComponent(child.tag, node, AddReader(child, node));
      } else {
        // The tag serves as the name until ReadNode finds a "name" attribute.
        BuildNode(child, node.AddChild(child.tag));
      }
    }
  }

  static void ReadNode(Properties& properties, Node& node) {
    properties.Read("name", node.name_);
    properties.Read("opacity", node.opacity_);
    // SetActive is called only when the attribute is present.
    if (bool active = true; properties.Read("active", active)) node.SetActive(active);
    node.placement_ = ReadPlacement(properties);
  }

  // Only creates and attaches the component; its attributes wait for Load, when all nodes are
  // there.
  void AddComponent(std::string_view name, Node& node, Reader& reader) {
    const auto& factories = engine_.Registry().factories_;
    const auto factory = factories.find(name);
    if (factory == factories.end()) {
      reader.properties.Fail(fmt::format("names the unknown component \"{}\"", name));
    }
    reader.components.push_back(&node.Attach(factory->second()));
  }

  static void Load(Reader& reader) {
    if (reader.components.empty()) return reader.properties.CheckAttributesRead();
    // On a node's element this switches the first component, which is the one its tag stands for.
    reader.properties.Read("enabled", reader.components.front()->enabled_);
    // Components of one element read from the same properties, so the check for unread attributes
    // has to wait until the last of them has loaded.
    for (Component* component : reader.components) {
      if (!component->IsExpired()) component->Load(reader.properties);
    }
    // BuildNode has already dealt with the children of a node's element, so its attributes are all
    // that is left to check. It does not descend into a component's element, whose content is up
    // to the component.
    reader.is_node ? reader.properties.CheckAttributesRead() : reader.properties.CheckAllRead();
  }

  // Puts the components of a child before those of its parent, so a parent's OnCreate finds the
  // nodes below it already created.
  static void ListChildrenFirst(const Node& node, std::vector<Component*>& components) {
    for (const Node& child : node.Children()) ListChildrenFirst(child, components);
    for (const auto& component : node.Components()) components.push_back(component.get());
  }

  Engine& engine_ = Engine::Current();
  Node& root_;
  // A deque leaves its elements in place as it grows, so references from AddReader stay valid.
  std::deque<Reader> readers_;
};

std::shared_ptr<Template> Template::Load(AssetStore& store, const AssetSource& source) {
  auto loaded = std::make_shared<Template>();
  loaded->root = LoadMarkup(store, source);
  store.SharedStyles().Apply(loaded->root);
  return loaded;
}

Node& Template::Instantiate(Node& parent) const {
  return TemplateBuilder(parent, Name()).Build(root);
}

// Each child is a separate copy: a leading '/' in its paths means that child, and if a later one
// throws, the earlier ones stay.
void Template::InstantiateChildren(Node& parent) const {
  for (const Element& child : root.children) TemplateBuilder(parent, child.tag).Build(child);
}

// Registering a tag again replaces its list of components.
void ComponentRegistry::RegisterTag(std::string tag, std::vector<std::string> components) {
  tags_[std::move(tag)] = std::move(components);
}

void ComponentRegistry::RegisterShorthand(std::string attribute, std::string component) {
  shorthands_[std::move(attribute)] = std::move(component);
}

}  // namespace engine

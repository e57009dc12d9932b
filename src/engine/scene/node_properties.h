// What a component reads in Load: its attributes, and links to other nodes of its template.
#pragma once

#include "engine/markup/properties.h"
#include "engine/scene/node.h"

namespace engine {

class NodeProperties : public Properties {
 public:
  NodeProperties(const Element& element, AssetStore& assets, Node& node, Node& root)
      : Properties(element, assets), node_(node), root_(root) {}

  using Properties::Read;

  // A path from the component's node, or with a leading '/' from the root of the copy.
  bool Read(std::string_view name, Handle<Node>& link);

  template <std::derived_from<Component> T>
  bool Read(std::string_view name, Handle<T>& link) {
    Handle<Node> node;
    if (!Read(name, node)) return false;
    link = node->Get<T>();
    if (!link) Reject(name, "the path of a node with the right component");
    return true;
  }

 private:
  Node& node_;
  Node& root_;
};

}  // namespace engine

/*
 * Turns an attribute's path into a link to a node, and calls Reject when the path finds none.
 */
#include "engine/scene/node_properties.h"

namespace engine {

bool NodeProperties::Read(std::string_view name, Handle<Node>& link) {
  std::string path;
  if (!Read(name, path)) return false;
  link = path.starts_with('/') ? root_.Find(path.substr(1)) : node_.Find(path);
  if (!link) Reject(name, "the path of a node");
  return true;
}

}  // namespace engine

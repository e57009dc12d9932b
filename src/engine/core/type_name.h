// The name of a class, for messages and for the keys of things kept by type.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The name without its namespaces, such as "Button".
std::string TypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
  static const std::string name = TypeName(typeid(T));
  return name;
}

}  // namespace engine

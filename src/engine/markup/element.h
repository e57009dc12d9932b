// The XML that templates, skeletons, styles and the manifest are written in. Every element and
// attribute remembers where it was written, so that a fault names its file and line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Place {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

// Reads "file:line: fault".
class MarkupError : public std::runtime_error {
 public:
  MarkupError(const Place& place, std::string_view fault);
};

struct Attribute {
  std::string name;
  std::string value;
  Place place;
};

struct Element {
  // Throws MarkupError when the text is not well-formed.
  static Element Parse(std::string_view xml, std::string file);

  // Null when there is none.
  const Attribute* Find(std::string_view name) const;
  // Throws MarkupError when there is none.
  const std::string& Required(std::string_view name) const;
  // Adds the attribute, or replaces the one of its name.
  void Set(Attribute attribute);
  void Remove(std::string_view name);

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Place place;
};

}  // namespace engine

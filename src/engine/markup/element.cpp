/*
 * Turns XML text into a tree of Elements that know their file and line. Parse lets pugixml read
 * the text, then Convert copies its nodes depth first, while one LineCounter turns their offsets
 * into lines. The other methods look up and edit attributes, whose names Convert and Set keep
 * unique within an element.
 */
#include "engine/markup/element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/strings.h"

namespace engine {
namespace {

// Turns offsets into line numbers, for offsets that never go back.
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string file)
      : text_(text), place_{std::make_shared<std::string>(std::move(file)), 1} {}

  Place At(std::ptrdiff_t offset) {
    for (; next_ < std::min(offset, std::ssize(text_)); ++next_) {
      if (text_[next_] == '\n') ++place_.line;
    }
    return place_;
  }

 private:
  std::string_view text_;
  Place place_;
  std::ptrdiff_t next_ = 0;
};

Element Convert(const pugi::xml_node& node, LineCounter& lines) {
  // The place is taken before the children are visited, which keeps the offsets rising as
  // LineCounter needs.
  Element element{.tag = node.name(), .place = lines.At(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    if (element.Find(attribute.name())) {
      throw MarkupError(element.place, fmt::format("\"{}\" is given twice", attribute.name()));
    }
    element.attributes.push_back({attribute.name(), attribute.value(), element.place});
  }
  for (const pugi::xml_node& child : node.children()) {
    // By default pugixml drops comments and text that is only white space, so real text and CDATA
    // end up here.
    if (child.type() != pugi::node_element) {
      throw MarkupError(element.place, fmt::format("stray text \"{}\"", Trim(child.value())));
    }
    element.children.push_back(Convert(child, lines));
  }
  return element;
}

}  // namespace

// `place` must have a file; a default Place has none.
MarkupError::MarkupError(const Place& place, std::string_view fault)
    : std::runtime_error(fmt::format("{}:{}: {}", *place.file, place.line, fault)) {}

Element Element::Parse(std::string_view xml, std::string file) {
  LineCounter lines(xml, std::move(file));
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw MarkupError(lines.At(result.offset), result.description());
  return Convert(document.document_element(), lines);
}

const Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

const std::string& Element::Required(std::string_view name) const {
  const Attribute* attribute = Find(name);
  if (!attribute) throw MarkupError(place, fmt::format("<{}> needs \"{}\"", tag, name));
  return attribute->value;
}

// A replaced attribute moves to the end of the list.
void Element::Set(Attribute attribute) {
  Remove(attribute.name);
  attributes.push_back(std::move(attribute));
}

void Element::Remove(std::string_view name) {
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

}  // namespace engine

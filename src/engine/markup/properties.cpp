/*
 * Reads an element's attributes as typed values and keeps track of which were asked for. Every
 * typed Read goes through the one for strings, which marks the attribute as read. Once the reader
 * is done, CheckAllRead throws for whatever is still unmarked, so it has to come after the last
 * Read. Reject and Fail throw with the place in the markup.
 */
#include "engine/markup/properties.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

template <typename Number>
bool ReadNumber(Properties& properties, std::string_view name, Number& value,
                std::string_view expected) {
  std::string text;
  if (!properties.Read(name, text)) return false;
  const std::optional<Number> number = ParseNumber<Number>(text);
  // Reject does not return, so the number below is there to be taken. The readers further down
  // rely on this too.
  if (!number) properties.Reject(name, expected);
  value = *number;
  return true;
}

}  // namespace

// The element is kept by reference: it must outlive this object, and its attributes and children
// must not change meanwhile, as the marks go by position.
Properties::Properties(const Element& element, AssetStore& assets)
    : element_(element),
      assets_(assets),
      attributes_read_(element.attributes.size()),
      children_read_(element.children.size()) {}

std::vector<std::string> Properties::Names() const {
  std::vector<std::string> names;
  names.reserve(element_.attributes.size());
  for (const Attribute& attribute : element_.attributes) names.push_back(attribute.name);
  return names;
}

bool Properties::Read(std::string_view name, std::string& value) {
  const Attribute* attribute = element_.Find(name);
  if (!attribute) return false;
  // Find points into the attribute vector, so the distance from its start is the index of the
  // mark.
  attributes_read_[attribute - element_.attributes.data()] = true;
  value = attribute->value;
  return true;
}

bool Properties::Read(std::string_view name, bool& value) {
  // Only these exact words pass; "True" or "1" is rejected with a list of both.
  static constexpr Choice<bool> kWords[] = {{"true", true}, {"false", false}};
  return Read(name, value, kWords);
}

bool Properties::Read(std::string_view name, int& value) {
  return ReadNumber(*this, name, value, "a whole number");
}

bool Properties::Read(std::string_view name, float& value) {
  return ReadNumber(*this, name, value, "a number");
}

bool Properties::Read(std::string_view name, std::vector<float>& values) {
  std::string text;
  if (!Read(name, text)) return false;
  values.clear();
  for (std::string_view word : Words(text)) {
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number) Reject(name, "numbers");
    values.push_back(*number);
  }
  return true;
}

bool Properties::Read(std::string_view name, Vec2& value) {
  std::vector<float> n;
  if (!Read(name, n)) return false;
  // Also stops an empty list, on which front() and back() would be undefined. With one number both
  // give the same element.
  if (n.size() != 1 && n.size() != 2) Reject(name, "one or two numbers");
  value = {n.front(), n.back()};
  return true;
}

bool Properties::Read(std::string_view name, Insets& value) {
  std::vector<float> n;
  if (!Read(name, n)) return false;
  if (n.size() != 1 && n.size() != 2 && n.size() != 4) Reject(name, "one, two or four numbers");
  // The remainder repeats a short list: "4 8" picks indices 0, 1, 0, 1, which makes left 4, top 8,
  // right 4 and bottom 8. Three numbers would give the bottom the left's value, so they are
  // refused above.
  value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
  return true;
}

bool Properties::Read(std::string_view name, Color& value) {
  std::string text;
  if (!Read(name, text)) return false;
  // The text may be a colour's name from the shared styles or a hex value, with an alpha after it.
  const std::optional<Color> color = assets_.SharedStyles().FindColor(text);
  if (!color) Reject(name, "a colour");
  value = *color;
  return true;
}

bool Properties::Read(std::string_view name, AssetRef<Sprite>& sprite) {
  std::string path;
  if (!Read(name, path)) return false;
  // An empty path clears the sprite and still counts as given.
  sprite = path.empty() ? nullptr : assets_.Load<Sprite>(assets_.SpritePath(path));
  return true;
}

void Properties::ReadChildren(std::string_view tag, const std::function<void(Properties&)>& read) {
  for (size_t i = 0; i < element_.children.size(); ++i) {
    // Children with other tags stay unmarked, for another call to read or for CheckAllRead to
    // refuse.
    if (element_.children[i].tag != tag) continue;
    children_read_[i] = true;
    Properties child(element_.children[i], assets_);
    read(child);
    // The child is checked as soon as `read` returns, so `read` must take all it wants from it
    // before then.
    child.CheckAllRead();
  }
}

void Properties::CheckAttributesRead() const {
  for (size_t i = 0; i < element_.attributes.size(); ++i) {
    if (attributes_read_[i]) continue;
    const Attribute& attribute = element_.attributes[i];
    throw MarkupError(attribute.place,
                      fmt::format("<{}> has no attribute \"{}\"", element_.tag, attribute.name));
  }
}

void Properties::CheckAllRead() const {
  CheckAttributesRead();
  for (size_t i = 0; i < element_.children.size(); ++i) {
    if (children_read_[i]) continue;
    const Element& child = element_.children[i];
    throw MarkupError(child.place, fmt::format("<{}> cannot hold <{}>", element_.tag, child.tag));
  }
}

void Properties::Fail(std::string_view fault) const {
  throw MarkupError(element_.place, fmt::format("<{}> {}", element_.tag, fault));
}

void Properties::Reject(std::string_view name, std::string_view expected) const {
  // The attribute must exist, as it does after a successful Read; for a missing one use Fail.
  const Attribute& attribute = *element_.Find(name);
  throw MarkupError(attribute.place,
                    fmt::format("{}=\"{}\" must be {}", name, attribute.value, expected));
}

}  // namespace engine

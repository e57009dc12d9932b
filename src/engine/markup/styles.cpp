/*
 * Keeps named colours and styles from a sheet and merges the styles into elements. The constructor
 * resolves each style against those above it, so a stored style lists no others, and Apply then
 * lays them under the elements of a tree.
 */
#include "engine/markup/styles.h"

#include <fmt/core.h>

namespace engine {
namespace {

void Overlay(Element& below, const Element& above) {
  // Attributes of the upper element win, while children of both are kept, the lower ones first.
  for (const Attribute& attribute : above.attributes) below.Set(attribute);
  below.children.insert(below.children.end(), above.children.begin(), above.children.end());
}

}  // namespace

Styles::Styles(const Element& sheet) {
  for (Element entry : sheet.children) {
    const std::string name = entry.Required("name");
    // Otherwise the style's own name would be laid onto each element that uses it.
    entry.Remove("name");
    if (entry.tag == "color") {
      const std::optional<Color> color = FindColor(entry.Required("value"));
      if (!color) throw MarkupError(entry.place, "the value is not a colour");
      colors_[name] = *color;
    } else if (entry.tag == "style") {
      // The style is not stored yet, so it can list only earlier ones and no circle can arise.
      ApplyListed(entry, nullptr);
      const Place place = entry.place;
      if (!styles_.emplace(name, std::move(entry)).second) {
        throw MarkupError(place, fmt::format("a second style \"{}\"", name));
      }
    } else {
      throw MarkupError(entry.place, fmt::format("unknown element <{}>", entry.tag));
    }
  }
}

std::optional<Color> Styles::FindColor(std::string_view text) const {
  const std::vector<std::string_view> words = Words(text);
  if (words.empty() || words.size() > 2) return std::nullopt;

  const auto named = colors_.find(words[0]);
  // A name from the sheet goes before a hex reading of the same word.
  const std::optional<Color> color =
      named != colors_.end() ? named->second : Color::FromHex(words[0]);
  if (!color || words.size() == 1) return color;

  const std::optional<float> alpha = ParseNumber<float>(words[1]);
  return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

void Styles::Apply(Element& element) const {
  const auto of_tag = styles_.find(element.tag);
  ApplyListed(element, of_tag == styles_.end() ? nullptr : &of_tag->second);
  // Runs after the merge, so children that a style brought in are styled too.
  for (Element& child : element.children) Apply(child);
}

void Styles::ApplyListed(Element& element, const Element* base) const {
  const Attribute* listed = element.Find("style");
  if (!listed && !base) return;

  Element styled{.tag = element.tag, .place = element.place};
  if (base) Overlay(styled, *base);
  for (std::string_view name : Words(listed ? std::string_view(listed->value) : "")) {
    const auto style = styles_.find(name);
    if (style == styles_.end()) {
      throw MarkupError(listed->place, fmt::format("unknown style \"{}\"", name));
    }
    Overlay(styled, style->second);
  }
  // The element's own attributes go on last. With style="a b", b beats a, both beat the style of
  // the tag, and the element beats them all.
  Overlay(styled, element);
  styled.Remove("style");
  element = std::move(styled);
}

}  // namespace engine

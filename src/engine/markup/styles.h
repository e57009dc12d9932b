// The named colours and styles that all templates share.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/strings.h"
#include "engine/markup/element.h"

namespace engine {

class Styles {
 public:
  Styles() = default;
  // Reads <color name value/> and <style name .../> elements. A style may build on earlier ones.
  explicit Styles(const Element& sheet);

  // A colour by its name or by its hex digits, with an optional alpha: "ink", "#FF0000", "ink 0.5".
  std::optional<Color> FindColor(std::string_view text) const;

  // Gives the element and all below it what their styles hold and they do not say themselves. The
  // style named like an element's tag comes first, then those it lists, each over the last.
  void Apply(Element& element) const;

 private:
  void ApplyListed(Element& element, const Element* base) const;

  StringMap<Color> colors_;
  StringMap<Element> styles_;
};

}  // namespace engine

/*
 * Looks names up by binary search, so the generated kNamedTexts must stay sorted by name in
 * ascending order.
 */
#include "data/text_names.h"

#include <algorithm>

#include "generated/text_names.h"

namespace deepworks {

std::optional<int> FindTextId(std::string_view name) {
  const NamedText* const found = std::ranges::lower_bound(kNamedTexts, name, {}, &NamedText::name);
  if (found == std::end(kNamedTexts) || found->name != name) return std::nullopt;
  return found->id;
}

}  // namespace deepworks

// Finds a text by the name that assets/texts/english.txt gives it, as templates do.
#pragma once

#include <optional>
#include <string_view>

namespace deepworks {

// 1249 for "lack_of_diamonds"; nothing when no text has the name.
std::optional<int> FindTextId(std::string_view name);

}  // namespace deepworks

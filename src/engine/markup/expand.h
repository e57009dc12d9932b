// Reads a markup file and writes out its parameters, includes, repeats and conditions.
// docs/templates.md describes them.
#pragma once

#include "engine/markup/element.h"

namespace engine {

class AssetStore;
struct AssetSource;

// Throws MarkupError.
Element LoadMarkup(AssetStore& store, const AssetSource& source);

}  // namespace engine

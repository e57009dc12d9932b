// The attributes that place a node: anchor, pivot, pos, size, inset, scale and rotation.
#pragma once

#include "engine/markup/properties.h"
#include "engine/scene/node.h"

namespace engine {

Placement ReadPlacement(Properties& properties);

// A point of a rectangle in fractions: a word such as "top-left" or "center", or "x y".
bool ReadFraction(Properties& properties, std::string_view name, Vec2& fraction);

}  // namespace engine

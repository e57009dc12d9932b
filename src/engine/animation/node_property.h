// The sides of a node that tweens and animators can change.
#pragma once

#include "engine/animation/curve.h"

namespace engine {

class Node;

// The position is the anchored one; the colour is that of the node's graphic.
enum class NodeProperty { kPosition, kScale, kRotation, kSize, kOpacity, kColor };

// Reads the attribute "property", which must be given.
NodeProperty ReadNodeProperty(Properties& properties);

void SetNodeProperty(Node& node, NodeProperty property, const AnimatedValue& value);

}  // namespace engine

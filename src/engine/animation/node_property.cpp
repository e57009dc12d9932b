/*
 * Maps a property name from markup to an enum value, and applies an animated value to a node
 * through the matching setter. Each property takes only the channels it needs: two for points, one
 * for rotation and opacity, four for colours.
 */
#include "engine/animation/node_property.h"

#include "engine/markup/properties.h"
#include "engine/ui/graphic.h"

namespace engine {

NodeProperty ReadNodeProperty(Properties& properties) {
  using enum NodeProperty;
  static constexpr Choice<NodeProperty> kProperties[] = {
      {"position", kPosition}, {"scale", kScale},     {"rotation", kRotation},
      {"size", kSize},         {"opacity", kOpacity}, {"color", kColor}};
  NodeProperty property{};
  if (!properties.Read("property", property, kProperties)) properties.Fail("needs \"property\"");
  return property;
}

void SetNodeProperty(Node& node, NodeProperty property, const AnimatedValue& value) {
  switch (property) {
    case NodeProperty::kPosition:
      return node.SetAnchoredPosition(Vec2(value));
    case NodeProperty::kScale:
      return node.SetScale(Vec2(value));
    case NodeProperty::kRotation:
      return node.SetRotation(value.x);
    case NodeProperty::kSize:
      return node.SetSizeDelta(Vec2(value));
    case NodeProperty::kOpacity:
      // An easing such as kBack can overshoot, so a fade towards 1 may arrive here as 1.0875 and
      // is held at 1.
      return node.SetOpacity(glm::clamp(value.x, 0.0f, 1.0f));
    case NodeProperty::kColor: {
      // Colour channels are limited for the same reason.
      const AnimatedValue color = glm::clamp(value, 0.0f, 1.0f);
      return node.At<Graphic>().SetColor({color.r, color.g, color.b, color.a});
    }
  }
}

}  // namespace engine

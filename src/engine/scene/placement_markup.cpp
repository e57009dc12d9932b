/*
 * Turns the attributes that place a node into a Placement. The anchors are read first because they
 * supply the default pivot, and the pivot must be final before an inset is worked into the size
 * and position.
 */
#include "engine/scene/placement_markup.h"

#include <cctype>

namespace engine {
namespace {

constexpr Choice<Vec2> kPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

constexpr Choice<Rect> kStretches[] = {
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-width", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-height", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

bool ReadAnchors(Properties& properties, Rect& anchors) {
  std::string text;
  if (!properties.Read("anchor", text)) return false;
  if (text.starts_with("fill")) return properties.Read("anchor", anchors, kStretches);

  // Four words are the two corners, so "0 0 1 0.5" spans the lower half of the parent. A single
  // point makes both corners equal.
  if (std::vector<float> n; Words(text).size() == 4 && properties.Read("anchor", n)) {
    anchors = {{n[0], n[1]}, {n[2], n[3]}};
  } else {
    ReadFraction(properties, "anchor", anchors.min);
    anchors.max = anchors.min;
  }
  return true;
}

}  // namespace

Placement ReadPlacement(Properties& properties) {
  Placement placement;
  // Unless told otherwise, a node hangs from its anchor by the same point of its own.
  if (ReadAnchors(properties, placement.anchors)) placement.pivot = placement.anchors.Center();
  ReadFraction(properties, "pivot", placement.pivot);
  properties.Read("pos", placement.position);
  properties.Read("size", placement.size);
  properties.Read("scale", placement.scale);
  properties.Read("rotation", placement.rotation);

  // An inset shrinks the size and then shifts the pivot to match. With left 10, right 30 and a
  // pivot of 0.5, the width loses 40 and x moves by 10 - 40 * 0.5 = -10.
  if (Insets inset; properties.Read("inset", inset)) {
    placement.size -= inset.Total();
    placement.position += Vec2(inset.left, inset.bottom) - inset.Total() * placement.pivot;
  }
  return placement;
}

bool ReadFraction(Properties& properties, std::string_view name, Vec2& fraction) {
  std::string text;
  if (!properties.Read(name, text)) return false;
  // The cast matters because isalpha is undefined for negative values. Empty text has '\0' here
  // and is read as numbers.
  const bool is_word = std::isalpha(static_cast<unsigned char>(text[0])) != 0;
  return is_word ? properties.Read(name, fraction, kPoints) : properties.Read(name, fraction);
}

}  // namespace engine

// The light and sparks around a chest or a card, which grow richer with its grade.
#pragma once

#include "data/types.h"
#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace deepworks {

// Starts an effect that has one child for each grade, the lowest first. A grade shows its own child
// and those of the grades below.
inline void ShowFlourish(Node& effect, GradeType grade) {
  for (Node& child : effect.Children()) {
    child.SetActive(child.SiblingIndex() <= static_cast<int>(grade));
  }
  effect.SetActive(true);
}

}  // namespace deepworks

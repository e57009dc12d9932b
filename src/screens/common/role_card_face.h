// The face of a role card, wherever one is shown: its portrait, its grade's ground and its copies.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace deepworks {

class RoleCard;

// Fills a node that was made from the item template "RoleCardFace".
void ShowRoleCardFace(const Node& face, const RoleCard& card);

// A card's copies bar: how full it is, and its text, "held/needed".
struct CopiesBar {
  double fill;
  std::string text;
};
CopiesBar ShownCopies(const RoleCard& card);

}  // namespace deepworks

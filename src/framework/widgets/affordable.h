// How every price in the game shows whether the player can pay it.
#pragma once

#include "framework/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace deepworks {

// Turns the label white for a price that can be paid, and red for one that cannot. The button, if
// one is given, is interactable on the same test.
void ShowAffordable(Label& label, bool affordable, Button* button = nullptr);

}  // namespace deepworks

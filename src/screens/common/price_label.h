// Shows a price, and whether the player can pay it.
#pragma once

#include "framework/prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace deepworks {

// Turns the label white for a price that can be paid, and red for one that cannot. The button, if
// one is given, is interactable on the same test.
void ShowAffordable(Label& label, bool affordable, Button* button = nullptr);

// Writes the price in the big-number form and tests it against the current continent's gold.
// Returns whether that covers it.
bool ShowGoldPrice(Label& label, double price, Button* button = nullptr);

// Gives the image the coin of that continent's gold.
void ShowGoldIcon(Image& icon, int mainland_id);

}  // namespace deepworks

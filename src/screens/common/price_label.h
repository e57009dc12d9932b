// Shows a price, and whether the player can pay it.
#pragma once

#include "framework/widgets/affordable.h"

namespace engine {
class Image;
}  // namespace engine

namespace deepworks {

// Writes the price in the big-number form and tests it against the current continent's gold.
// Returns whether that covers it.
bool ShowGoldPrice(Label& label, double price, Button* button = nullptr);

// Gives the image the coin of that continent's gold.
void ShowGoldIcon(Image& icon, int mainland_id);

}  // namespace deepworks

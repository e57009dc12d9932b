// Pays a price in diamonds.
#pragma once

namespace deepworks {

// When they are lacking, it spends nothing, tells the player so or offers a pack, and gives false.
bool SpendDiamonds(int price);

}  // namespace deepworks

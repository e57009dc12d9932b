/*
 * Works out, from plain counts and positions, which rows of the column are drawn, how far it
 * scrolls and when its scroll buttons show.
 */
#include "screens/main/home/column_rules.h"

#include <algorithm>
#include <cmath>

namespace deepworks::column {
namespace {

constexpr int kLeastDrawnRows = 8;
constexpr float kRestPerLayer = 295;
constexpr float kRestMargin = 100;
constexpr float kBottomPerLayer = 320;
// A scroll button shows from this far away from where it leads.
constexpr float kButtonDistance = 660;
constexpr int kLeastLayersForButtons = 2;

}  // namespace

RowRange DrawnRows(int nearest, int row_count) {
  if (row_count == 0) return {};
  RowRange range{nearest, nearest};
  // Grows by a row on both sides until an end stops one. Of 20 rows, nearest 0 gives 0 to 7, but
  // nearest 10 gives 6 to 14, nine rows.
  while (range.last - range.first + 1 < std::min(kLeastDrawnRows, row_count)) {
    range = {std::max(range.first - 1, 0), std::min(range.last + 1, row_count - 1)};
  }
  return range;
}

float AutoScrollLimit(int open_layers) { return kRestPerLayer * static_cast<float>(open_layers); }

float RestPosition(int open_layers) { return AutoScrollLimit(open_layers) + kRestMargin; }

float BottomPosition(int open_layers) { return kBottomPerLayer * static_cast<float>(open_layers); }

float ScrollRange(int open_layers) {
  // The two meet at 4 layers, at 1280. With 3 the rest position is larger, 985 against 960; with 5
  // the bottom is, 1600 against 1575.
  return std::max(RestPosition(open_layers), BottomPosition(open_layers));
}

bool ShowsUpButton(float position, int open_layers) {
  return open_layers >= kLeastLayersForButtons && std::abs(position) >= kButtonDistance;
}

bool ShowsDownButton(float position, int open_layers) {
  return open_layers >= kLeastLayersForButtons &&
         BottomPosition(open_layers) - position >= kButtonDistance;
}

}  // namespace deepworks::column

// The measures and rules of the site's column. A position is how far the content has been scrolled
// down from its top.
#pragma once

namespace deepworks::column {

inline constexpr float kRowHeight = 300;

// The rows from `first` up to and including `last`.
struct RowRange {
  bool Contains(int row) const { return first <= row && row <= last; }
  bool operator==(const RowRange&) const = default;

  int first = 0;
  int last = -1;
};

// The rows worth drawing: it grows both ways from the nearest until it holds at least eight.
RowRange DrawnRows(int nearest, int row_count);

// A view above this is brought down to the deepest layer, where it rests at RestPosition.
float AutoScrollLimit(int open_layers);
float RestPosition(int open_layers);
// Where the down button leads.
float BottomPosition(int open_layers);
// How far the column can be scrolled.
float ScrollRange(int open_layers);

bool ShowsUpButton(float position, int open_layers);
bool ShowsDownButton(float position, int open_layers);

}  // namespace deepworks::column

// Whether the registered tables can carry a game.
#pragma once

namespace deepworks {

// False when a table is missing or cut short, or damage has taken rows that play takes for granted.
// Such a game would crash, or save over the progress that belongs to the lost rows.
bool AreTablesPlayable();

}  // namespace deepworks

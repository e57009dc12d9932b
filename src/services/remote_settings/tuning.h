// Puts the values of a tuning document in force.
#pragma once

namespace deepworks {

class GameConfigs;
struct JsonData;

// Each constant is replaced as a whole or not at all. It stays when the document lacks it, and when
// the game could not use the new value, which is logged.
void ApplyTuning(const JsonData& tuning, GameConfigs& configs);

}  // namespace deepworks

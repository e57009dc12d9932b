// Chance and the network, as the device gives them.
#include "engine/device/host.h"
#include "engine/device/random.h"
#include "engine/engine.h"
#include "framework/game_tools.h"

namespace deepworks::GameTools {

int GetRandomForInt(int min, int max) { return Engine::Current().Device().random.Int(min, max); }

// The argument types pick the overload. The ints 5 and 20 draw 5 to 19 and give 0.5 to 1.9, while
// 5.0f and 20.0f go to the overload below and give 5 to 20.
float GetRandomForFloat(int min, int max) {
  return static_cast<float>(GetRandomForInt(min, max)) / 10;
}

float GetRandomForFloat(float min, float max) {
  return Engine::Current().Device().random.Float(min, max);
}

bool CheckNetWork() { return Engine::Current().Device().host.Network() != Reachability::kNone; }

}  // namespace deepworks::GameTools

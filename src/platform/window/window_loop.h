// Plays the game in real time, and tells it what happens to its window.
#pragma once

namespace engine {
class Engine;
}

namespace platform {

class SystemClock;
class Window;

// Returns once the engine has quit: of its own accord, by the close button, or on a signal. The
// clock must be the engine's.
void RunInWindow(engine::Engine& engine, Window& window, SystemClock& clock);

}  // namespace platform

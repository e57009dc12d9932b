// Sound output by SDL_mixer. A long clip is music: it is streamed, and silences the music before
// it. A short one is an effect: it is decoded once, and many can sound together.
#pragma once

#include <memory>

#include "engine/device/audio.h"

namespace platform {

inline constexpr float kLongestEffectSeconds = 10;

// Without an audio device it logs one line and gives a silent output. One may be open at a time.
std::unique_ptr<engine::Audio> OpenAudio();

}  // namespace platform

// The device's sound output. One that has no output accepts everything and stays silent.
#pragma once

#include <memory>

#include "engine/assets/asset.h"

namespace engine {

// One clip being played. It falls silent when it is destroyed.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;

  // Starts a clip from its beginning, at a volume from 0 to 1. Never null.
  virtual std::unique_ptr<Voice> Play(AssetRef<AudioClip> clip, float volume, bool loop) = 0;

  // Holds every voice while the application is in the background.
  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace engine

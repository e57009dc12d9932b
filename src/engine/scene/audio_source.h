// Sound in the scene: sources play clips, and are heard while some node has a listener.
#pragma once

#include <memory>

#include "engine/device/audio.h"
#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static bool Exists() { return count_ > 0; }

 private:
  void OnEnable() override { ++count_; }
  void OnDisable() override { --count_; }

  static inline int count_ = 0;
};

// Plays one clip at a time, and falls silent when it is disabled, hidden or destroyed.
class AudioSource : public Component {
 public:
  const AssetRef<AudioClip>& GetClip() const { return clip_; }
  void SetClip(AssetRef<AudioClip> clip) { clip_ = std::move(clip); }
  void SetLoop(bool loop) { loops_ = loop; }
  void SetVolume(float volume);

  // Starts the clip from its beginning.
  void Play();
  void Pause();
  void Stop() { voice_.reset(); }
  // Started, and neither paused nor stopped since.
  bool IsPlaying() const { return voice_ && !paused_; }

 private:
  void Load(NodeProperties& properties) override;
  void OnDisable() override { Stop(); }

  AssetRef<AudioClip> clip_;
  std::unique_ptr<Voice> voice_;
  float volume_ = 1;
  bool loops_ = false;
  bool paused_ = false;
};

}  // namespace engine

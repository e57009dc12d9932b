// Plays the continent's music and the short sounds, as the player's two switches allow.
#pragma once

#include <string_view>

#include "engine/scene/audio_source.h"
#include "framework/prelude.h"
#include "framework/sound_names.h"

namespace deepworks {

class PlaySoundManager : public Component {
 public:
  static inline Handle<PlaySoundManager> Instance;

  // Plays a shared clip, if there is a manager: `PlaySoundManager::Play(sound::kOpenBox)`.
  static void Play(std::string_view name);
  static void PlayButtonSound() { Play(sound::kButtonClick); }

  // Each also stores its value. Music that is switched on starts from its beginning.
  void SetMusic(bool on);
  void SetSound(bool on);
  void SetVolume(float volume);

  // Loops the continent's clip from its beginning, unless music is off.
  void PlayMusic(std::string_view name, int mainland);

  // Plays the clip once, on a source of its own that goes when the clip ends. Null while sounds
  // are off, and without a clip.
  AudioSource* PlayAudio(const AssetRef<AudioClip>& clip);
  AudioSource* PlayAudio(std::string_view name, int mainland);
  static AssetRef<AudioClip> GetClip(std::string_view name, int mainland);
  static void DestroyAudio(AudioSource& source) { source.Destroy(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static Routine WaitDestroyAudio(float seconds, Handle<AudioSource> source);

  // The music's source.
  AudioSource* Sound_ = nullptr;
  // Both are off until the stored switches are applied, on the first frame.
  bool isMusic_ = false;
  bool isSound_ = false;
  float volume_ = 1;
};

}  // namespace deepworks

/*
 * Keeps one lasting source, Sound_, for the music and adds a temporary source to the same node for
 * each short sound. OnCreate must run before the setters, which use Sound_ without a null check.
 * OnFirstFrame then restores the stored options and may start the music.
 */
#include "framework/play_sound_manager.h"

#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/resource_manager.h"

namespace deepworks {

void PlaySoundManager::Play(std::string_view name) {
  if (Instance) Instance->PlayAudio(name, ResourceManager::kShared);
}

void PlaySoundManager::SetMusic(bool on) {
  // Set before PlayMusic, which returns at once while isMusic_ is false.
  isMusic_ = on;
  if (on) {
    PlayMusic(sound::kMusic, GameTools::NowMainlandId());
  } else {
    Sound_->Pause();
  }
  Sound_->SetVolume(volume_);
  PlayerPrefsTools::SetData(PlayerPrefsTools::Option_Music, on);
}

void PlaySoundManager::SetSound(bool on) {
  isSound_ = on;
  PlayerPrefsTools::SetData(PlayerPrefsTools::Option_Sound, on);
}

void PlaySoundManager::SetVolume(float volume) {
  volume_ = volume;
  Sound_->SetVolume(volume);
  PlayerPrefsTools::SetData(PlayerPrefsTools::Option_Volume, volume);
}

void PlaySoundManager::PlayMusic(std::string_view name, int mainland) {
  if (!isMusic_) return;
  Sound_->SetClip(GetClip(name, mainland));
  Sound_->SetLoop(true);
  Sound_->SetVolume(volume_);
  Sound_->Play();
}

AudioSource* PlaySoundManager::PlayAudio(const AssetRef<AudioClip>& clip) {
  if (!isSound_ || !clip) return nullptr;
  auto& source = Owner().Add<AudioSource>();
  source.SetClip(clip);
  source.SetVolume(volume_);
  source.Play();
  // A clip of 2.5 seconds has its source destroyed 2.5 seconds after Play.
  StartRoutine(WaitDestroyAudio(clip->seconds, &source));
  return &source;
}

AudioSource* PlaySoundManager::PlayAudio(std::string_view name, int mainland) {
  return PlayAudio(GetClip(name, mainland));
}

AssetRef<AudioClip> PlaySoundManager::GetClip(std::string_view name, int mainland) {
  return ResourceManager::LoadMusic(name, mainland);
}

void PlaySoundManager::OnCreate() {
  Instance = this;
  Owner().KeepAcrossScenes();
  if (!AudioListener::Exists()) Owner().Add<AudioListener>();
  Sound_ = &Owner().Add<AudioSource>();
}

void PlaySoundManager::OnFirstFrame() {
  volume_ = PlayerPrefsTools::GetFloat(PlayerPrefsTools::Option_Volume, 1);
  isSound_ = PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Sound, true);
  // Comes after volume_ is read, since SetMusic hands it to Sound_. It also writes the switch
  // back, so OnSaveData_Bool is raised here too.
  SetMusic(PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Music, true));
}

// Holds a handle because the source may be destroyed during the wait; the handle is then empty and
// nothing is left to do.
Routine PlaySoundManager::WaitDestroyAudio(float seconds, Handle<AudioSource> source) {
  co_await Seconds(seconds);
  if (source) DestroyAudio(*source);
}

}  // namespace deepworks

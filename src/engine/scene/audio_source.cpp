/*
 * Keeps at most one voice per source; the voice exists only from a Play that was allowed until
 * Stop, so settings are stored as well as passed on.
 */
#include "engine/scene/audio_source.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/node_properties.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  // Written so that NaN, which fails the comparison, becomes 0.
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  if (voice_) voice_->SetVolume(volume_);
}

void AudioSource::Play() {
  Stop();
  paused_ = false;
  if (clip_ && IsLive() && AudioListener::Exists()) {
    voice_ = Engine::Current().Device().audio.Play(clip_, volume_, loops_);
  }
}

void AudioSource::Pause() {
  paused_ = true;
  if (voice_) voice_->SetPaused(true);
}

void AudioSource::Load(NodeProperties& properties) {
  properties.Read("sound", clip_);
  properties.Read("loop", loops_);
  if (float volume = 0; properties.Read("volume", volume)) SetVolume(volume);
}

}  // namespace engine

/*
 * Plays nothing, but notes the clip's name if it was given a call log, and returns a voice that
 * ignores its calls.
 */
#include "platform/audio/silent_audio.h"

namespace platform {

std::unique_ptr<engine::Voice> SilentAudio::Play(engine::AssetRef<engine::AudioClip> clip, float,
                                                 bool) {
  if (calls_) calls_->Record({recipient::kAudio, std::string(clip->Name())});
  return std::make_unique<SilentVoice>();
}

}  // namespace platform

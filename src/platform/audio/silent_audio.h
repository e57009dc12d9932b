// Sound output for where there is none.
#pragma once

#include "engine/device/audio.h"
#include "platform/call_log.h"

namespace platform {

class SilentAudio final : public engine::Audio {
 public:
  // Records the name of each clip that is started.
  explicit SilentAudio(CallLog* calls = nullptr) : calls_(calls) {}

  std::unique_ptr<engine::Voice> Play(engine::AssetRef<engine::AudioClip> clip, float volume,
                                      bool loop) override;
  void SetSuspended(bool) override {}

 private:
  CallLog* calls_;
};

class SilentVoice final : public engine::Voice {
 public:
  void SetVolume(float) override {}
  void SetPaused(bool) override {}
};

}  // namespace platform

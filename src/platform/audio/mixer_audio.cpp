/*
 * Plays clips through SDL_mixer and gives each one a voice that controls the slot it sounds in.
 * OpenAudio opens the device and returns a MixerAudio, or a silent output when that fails. Play
 * sends a long clip to the music stream and any other to a free channel, and the new Voice then
 * enters itself in owners_ for that slot. A voice acts on its slot only while that entry still
 * points to it, so one whose slot was taken over has no effect.
 */
#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/audio/silent_audio.h"
#include "platform/graphics/owned.h"

namespace platform {
namespace {

using engine::AssetRef;
using engine::AudioClip;

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

// A voice sounds in a slot: one of the mixer's channels or, after those, its music stream.
constexpr int kChannels = 32;
// The channels are numbered 0 to 31, so the stream is slot 32 and owners_ has 33 entries.
constexpr int kMusicSlot = kChannels;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* c) { Mix_FreeChunk(c); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* m) { Mix_FreeMusic(m); })>;

// The stream reads the clip's bytes in place, so the clip must outlive it. The loaders are given
// SDL_TRUE and close it themselves.
SDL_RWops* StreamOf(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.data.data(), static_cast<int>(clip.data.size()));
}

void LogUnplayable(const AudioClip& clip) {
  engine::LogError("The clip {} cannot be played: {}", clip.path, SDL_GetError());
}

void SetSlotVolume(int slot, float volume) {
  // With MIX_MAX_VOLUME at 128, a volume of 0.5 becomes level 64. The clamp matters because
  // SDL_mixer takes a level of -1 as a question and changes nothing.
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  slot == kMusicSlot ? Mix_VolumeMusic(level) : Mix_Volume(slot, level);
}

void SetSlotHeld(int slot, bool held) {
  if (slot == kMusicSlot) {
    held ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    held ? Mix_Pause(slot) : Mix_Resume(slot);
  }
}

// While it lives, ALSA keeps to itself the lines that it prints about each card it cannot find.
class QuietAlsa {
 public:
  QuietAlsa() { SetHandler(Ignore); }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;
  ~QuietAlsa() { SetHandler(nullptr); }

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error,
                           const char* format, ...);

  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  void SetHandler(Handler handler) const {
    void* const set =
        library_ ? SDL_LoadFunction(library_.get(), "snd_lib_error_set_handler") : nullptr;
    if (set) reinterpret_cast<int (*)(Handler)>(set)(handler);
  }

  // Null where ALSA is not installed, and then no handler is set. As a member it is unloaded only
  // after the destructor's body has put the default handler back.
  Owned<void, SDL_UnloadObject> library_{SDL_LoadObject("libasound.so.2")};
};

class MixerAudio final : public engine::Audio {
 public:
  MixerAudio() { Mix_AllocateChannels(kChannels); }

  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override {
    // Music and chunks are freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<engine::Voice> Play(AssetRef<AudioClip> clip, float volume, bool loop) override {
    // 0 plays the clip once and -1 repeats it without end.
    const int repeats = loop ? -1 : 0;
    const int slot = clip->seconds > kLongestEffectSeconds
                         ? StartMusic(std::move(clip), volume, repeats)
                         : StartEffect(*clip, volume, repeats);
    // A clip that fails to start, or finds all 32 channels busy, still yields a voice, so the
    // result is not null.
    if (slot < 0) return std::make_unique<SilentVoice>();
    return std::make_unique<Voice>(*this, slot);
  }

  void SetSuspended(bool suspended) override {
    suspended_ = suspended;
    for (const Voice* voice : owners_) {
      if (voice) voice->ApplyHold();
    }
  }

 private:
  // It loses its say over the slot when a later clip starts there.
  class Voice final : public engine::Voice {
   public:
    Voice(MixerAudio& audio, int slot) : audio_(audio), slot_(slot) {
      audio_.owners_[slot_] = this;
      // A clip that starts while the output is suspended is held at once.
      ApplyHold();
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    // Destroying the voice stops its clip, so the caller keeps it for as long as the clip should
    // sound.
    ~Voice() override {
      if (OwnsSlot()) audio_.Release(slot_);
    }

    void SetVolume(float volume) override {
      if (OwnsSlot()) SetSlotVolume(slot_, volume);
    }
    void SetPaused(bool paused) override {
      paused_ = paused;
      ApplyHold();
    }
    void ApplyHold() const {
      // The two reasons to hold are kept apart, so a voice that the game paused stays paused when
      // the suspension ends.
      if (OwnsSlot()) SetSlotHeld(slot_, paused_ || audio_.suspended_);
    }

   private:
    bool OwnsSlot() const { return audio_.owners_[slot_] == this; }

    // A plain reference, which even the destructor reads through, so a voice must go before its
    // MixerAudio does.
    MixerAudio& audio_;
    int slot_;
    bool paused_ = false;
  };

  // These two give the slot, or a negative number when the clip does not sound.
  int StartMusic(AssetRef<AudioClip> clip, float volume, int repeats) {
    // The old stream has to end before music_clip_ is replaced, since it reads from that clip.
    Release(kMusicSlot);
    music_clip_ = std::move(clip);
    music_.reset(Mix_LoadMUS_RW(StreamOf(*music_clip_), SDL_TRUE));
    SetSlotVolume(kMusicSlot, volume);
    if (music_ && Mix_PlayMusic(music_.get(), repeats) == 0) return kMusicSlot;
    LogUnplayable(*music_clip_);
    return -1;
  }

  int StartEffect(const AudioClip& clip, float volume, int repeats) {
    Mix_Chunk* const chunk = Decoded(clip);
    // A paused channel counts as busy here, so a held effect does not lose its place.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return -1;
    // Set before the start, so that nothing sounds at the level the channel's last clip left
    // behind.
    SetSlotVolume(channel, volume);
    return Mix_PlayChannel(channel, chunk, repeats);
  }

  Mix_Chunk* Decoded(const AudioClip& clip) {
    // A clip that cannot be decoded leaves a null entry under its path, so it is logged once and
    // not tried again.
    const auto [entry, is_new] = effects_.try_emplace(clip.path);
    if (is_new) {
      entry->second.reset(Mix_LoadWAV_RW(StreamOf(clip), SDL_TRUE));
      if (!entry->second) LogUnplayable(clip);
    }
    return entry->second.get();
  }

  void Release(int slot) {
    owners_[slot] = nullptr;
    if (slot == kMusicSlot) {
      music_.reset();
      music_clip_.reset();
    } else {
      Mix_HaltChannel(slot);
    }
  }

  // The voice in charge of each slot, or null. The entry of an effect that has ended stays until
  // its voice goes or another clip takes the channel.
  std::array<const Voice*, kChannels + 1> owners_{};
  engine::StringMap<Chunk> effects_;
  // The stream reads from the clip's bytes as it plays.
  AssetRef<AudioClip> music_clip_;
  Music music_;
  bool suspended_ = false;
};

}  // namespace

std::unique_ptr<engine::Audio> OpenAudio() {
  const QuietAlsa quiet;
  const bool has_driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (has_driver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    return std::make_unique<MixerAudio>();
  }
  engine::LogWarning("No audio device ({}): playing on in silence", SDL_GetError());
  if (has_driver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<SilentAudio>();
}

}  // namespace platform

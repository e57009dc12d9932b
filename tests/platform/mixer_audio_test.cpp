/*
 * Plays clips of a constant level through SDL's dummy audio driver, so that the level of the mixed
 * output tells which voices sound and how loudly. Level builds the clips, Hear stores the level of
 * each mixed buffer, and Output waits for a fresh one. The last test opens audio without a usable
 * device instead.
 */
#include "platform/audio/mixer_audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>

#include "support/captured_log.h"
#include "support/scoped_variable.h"

namespace platform {
namespace {

namespace test = deepworks::test;

// A clip that claims this length exceeds the longest effect, though the data from Level still
// lasts a tenth of a second.
constexpr float kMusicSeconds = kLongestEffectSeconds + 1;

// A tenth of a second at one level, which the mixer reads as readily as Ogg Vorbis.
engine::AssetRef<engine::AudioClip> Level(std::int16_t level, float claimed_seconds = 0.1f) {
  constexpr std::uint32_t kRate = 44100;
  constexpr std::uint32_t kBytes = kRate / 10 * 4;
  auto clip = std::make_shared<engine::AudioClip>();
  // Each number goes in with the width of its type, hence the short{} around the two-byte fields
  // of the WAVE header, and in the byte order of the machine, which has to be little-endian for
  // this format.
  const auto put = [&](std::string_view tag, auto... numbers) {
    clip->data += tag;
    (clip->data.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  put("RIFF", kBytes + 36);
  put("WAVEfmt ", 16, short{1}, short{2}, kRate, kRate * 4, short{4}, short{16});
  put("data", kBytes);
  for (std::uint32_t byte = 0; byte < kBytes; byte += sizeof level) put("", level);
  clip->path = fmt::format("Sound/{}", level);
  clip->seconds = claimed_seconds;
  return clip;
}

// Listens to what the mixer hands to a device that plays nothing.
class MixerAudioTest : public testing::Test {
 protected:
  MixerAudioTest() { Mix_SetPostMix(&MixerAudioTest::Hear, this); }

  // The level of a buffer that was mixed wholly after this call.
  int Output() {
    // The first buffer to finish may have been begun before the call; the second cannot have been.
    for (int buffer = 0; buffer < 2; ++buffer) buffers_.wait(buffers_.load());
    return level_;
  }

  // Of the mixer's callback type, which hands out the samples as writable.
  // NOLINTNEXTLINE(readability-non-const-parameter)
  static void Hear(void* listener, Uint8* samples, int) {
    auto& self = *static_cast<MixerAudioTest*>(listener);
    self.level_ = *reinterpret_cast<std::int16_t*>(samples);
    // Counted after level_ is stored, so whoever wakes up on the count reads the level of this
    // buffer or a later one.
    ++self.buffers_;
    self.buffers_.notify_all();
  }

  std::atomic<int> level_ = 0;
  std::atomic<int> buffers_ = 0;
  test::ScopedVariable driver_{"SDL_AUDIODRIVER", "dummy"};
  // Declared last so that the driver is chosen before audio opens, and audio_ is destroyed before
  // the fields that Hear writes to.
  std::unique_ptr<engine::Audio> audio_ = OpenAudio();
};

TEST_F(MixerAudioTest, MixesVoicesUntilTheyArePausedSuspendedOrDestroyed) {
  auto music = audio_->Play(Level(1000, kMusicSeconds), 1, true);
  auto first = audio_->Play(Level(200), 1, true);
  const auto second = audio_->Play(Level(200), 0.5f, true);
  // The levels add up: 1000 + 200 + 200 × 0.5.
  EXPECT_EQ(Output(), 1300);

  music->SetVolume(0.5f);
  second->SetPaused(true);
  EXPECT_EQ(Output(), 700);

  audio_->SetSuspended(true);
  EXPECT_EQ(Output(), 0);
  audio_->SetSuspended(false);
  EXPECT_EQ(Output(), 700);

  music.reset();
  EXPECT_EQ(Output(), 200);
  first.reset();
  EXPECT_EQ(Output(), 0);
}

TEST_F(MixerAudioTest, AVoiceThatIsOverCannotTouchTheClipThatFollowedIt) {
  auto old_effect = audio_->Play(Level(10), 1, false);
  while (Output() != 0) continue;
  auto old_music = audio_->Play(Level(1000, kMusicSeconds), 1, true);
  old_music->SetPaused(true);
  const auto music = audio_->Play(Level(2000, kMusicSeconds), 1, true);
  const auto effect = audio_->Play(Level(20), 1, true);

  // Were an old voice still to act on what plays now, 20 or 2000 would be missing from the sum.
  old_effect->SetVolume(0);
  old_effect.reset();
  old_music.reset();
  EXPECT_EQ(Output(), 2020);
}

TEST_F(MixerAudioTest, ABrokenClipIsLoggedAndSilent) {
  const test::CapturedLog log;
  auto clip = std::make_shared<engine::AudioClip>();
  clip->path = "Sound/Broken";
  clip->data = "This is not a sound at all.";
  audio_->Play(clip, 1, false)->SetVolume(1);
  // The same bytes again, now claiming the length of music, which gives the second of the two
  // messages.
  clip->seconds = kMusicSeconds;
  audio_->Play(clip, 1, true)->SetPaused(true);

  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("Sound/Broken"),
                                              testing::HasSubstr("Sound/Broken")));
}

TEST(OpenAudioTest, WithoutADeviceItLogsOneLineAndPlaysOn) {
  const test::ScopedVariable card("AUDIODEV", "none-such");
  for (const char* name : {"none-such", "alsa"}) {
    const test::ScopedVariable driver("SDL_AUDIODRIVER", name);
    testing::internal::CaptureStderr();
    const auto audio = OpenAudio();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*No audio device[^\n]*\n"));
    EXPECT_NE(audio->Play(Level(1), 1, false), nullptr);
  }
}

}  // namespace
}  // namespace platform

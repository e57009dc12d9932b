/*
 * Plays music and sounds through a fake audio device that records each playback, and compares
 * those records with the stored settings. Switches and volume are written to the preferences when
 * changed and read back by a new manager. Playback depends on frames: music asked for before the
 * first step starts with that step.
 */
#include "framework/play_sound_manager.h"

#include "framework/framework_stage.h"
#include "framework/player_prefs_tools.h"

namespace deepworks::test {
namespace {

class Sound : public FrameworkStage {
 protected:
  PlaySoundManager& MakeManager() {
    return Root().AddChild("SoundManager").Add<PlaySoundManager>();
  }

  // A reference to the device's own list, so playbacks started later show up in it.
  const std::vector<std::shared_ptr<FakeAudio::Playback>>& played = devices.audio.played;
};

TEST_F(Sound, MusicStartsWithTheStoredSwitchPausesAndStartsOver) {
  PlaySoundManager& manager = MakeManager();
  manager.PlayMusic(sound::kMusic, 1);
  EXPECT_TRUE(played.empty());
  Step();
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(played[0]->path, "Music/Mainland1/BGM");
  EXPECT_TRUE(played[0]->loop);

  manager.SetMusic(false);
  // While the switch is off a new track can be asked for without being heard. Switching on leaves
  // two playbacks, the first ended and the second running.
  manager.PlayMusic(sound::kMusic, 2);
  EXPECT_TRUE(played.back()->paused);
  EXPECT_FALSE(PlayerPrefsTools::GetBool("Option_Music_", true));

  // Watching starts after the switch went off, so the log holds the one write made by switching
  // on.
  EventLog& written = Watch(EventNameList::OnSaveData_Bool);
  manager.SetMusic(true);
  EXPECT_THAT(written.Take(), testing::ElementsAre("Option_Music_"));
  EXPECT_TRUE(PlayerPrefsTools::GetBool("Option_Music_", false));
  ASSERT_EQ(played.size(), 2);
  EXPECT_TRUE(played[0]->ended);
  EXPECT_FALSE(played[1]->paused);
}

TEST_F(Sound, StoredSwitchesAndVolumeHoldFromTheFirstFrame) {
  // The settings must be stored before the manager is made, as it is their effect on a new one
  // that is tested.
  PlayerPrefsTools::SetData("Option_Sound_", false);
  PlayerPrefsTools::SetData("Option_Music_", false);
  PlayerPrefsTools::SetData("Option_Volume", 0.25f);
  PlaySoundManager& manager = MakeManager();
  Step();
  PlaySoundManager::PlayButtonSound();
  EXPECT_TRUE(played.empty());

  manager.SetSound(true);
  PlaySoundManager::PlayButtonSound();
  // One playback, not two: the click made while sound was off is dropped, not played late.
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(played[0]->path, "Music/ButtonClick");
  EXPECT_EQ(played[0]->volume, 0.25f);
  EXPECT_TRUE(PlayerPrefsTools::GetBool("Option_Sound_"));
}

TEST_F(Sound, EachSoundLastsItsOwnLengthEvenAcrossScenes) {
  PlaySoundManager& manager = MakeManager();
  Step();
  manager.SetVolume(0.5f);
  const float click = manager.PlayAudio(sound::kButtonClick, -1)->GetClip()->seconds;
  const float fanfare = manager.PlayAudio(sound::kUnlockMainland, -1)->GetClip()->seconds;
  ChangeScene();
  Wait(click);
  // Index 0 belongs to a playback begun before the two sounds, so the click is 1 and the fanfare
  // 2.
  EXPECT_TRUE(played.at(1)->ended);
  EXPECT_FALSE(played.at(2)->ended);
  Wait(fanfare);
  EXPECT_TRUE(played[2]->ended);
  // Sources made for single sounds are gone once those have ended; one remains.
  EXPECT_EQ(manager.Owner().GetAll<AudioSource>().size(), 1);
  for (const auto& playback : played) EXPECT_EQ(playback->volume, 0.5f);
  EXPECT_EQ(PlayerPrefsTools::GetFloat("Option_Volume"), 0.5f);
}

}  // namespace
}  // namespace deepworks::test

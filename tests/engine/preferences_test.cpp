/*
 * Checks that preferences reach the disk at Commit and not before, that a value is read back only
 * as the kind it was stored as, and that a failed Commit loses nothing.
 */
#include "engine/preferences.h"

#include "support/stage.h"

namespace engine {
namespace {

using PreferencesTest = deepworks::test::Stage;

TEST_F(PreferencesTest, OnlyWhatWasCommittedSurvivesAndKindsAreKeptApart) {
  Preferences& before = TheEngine().Prefs();
  before.Set("count", 3);
  before.Set("volume", 0.5f);
  before.Set("gone", "soon");
  EXPECT_TRUE(before.Commit());
  before.Delete("gone");
  EXPECT_TRUE(before.Commit());
  // Left uncommitted on purpose, so the restart must bring back 3.
  before.Set("count", 4);

  Restart();
  const Preferences& after = TheEngine().Prefs();
  EXPECT_EQ(after.GetInt("count"), 3);
  EXPECT_EQ(after.GetFloat("volume"), 0.5f);
  EXPECT_EQ(after.GetString("count", "other kind"), "other kind");
  EXPECT_FALSE(after.Has("gone"));
}

TEST_F(PreferencesTest, AFailedCommitIsAnErrorAndIsTriedAgain) {
  Preferences& preferences = TheEngine().Prefs();
  preferences.Set("gold", "12");
  devices.preference_file.is_full = true;
  EXPECT_FALSE(preferences.Commit());
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("the disk is full")));

  devices.preference_file.is_full = false;
  // Nothing was set since the failure, so this writes the change that is still pending.
  EXPECT_TRUE(preferences.Commit());
  EXPECT_EQ(devices.preference_file.stored.at("gold"), PreferenceValue("12"));
}

}  // namespace
}  // namespace engine

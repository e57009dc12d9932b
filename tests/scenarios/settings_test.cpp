// The settings and the language screen.
#include "framework/language/language_manager.h"
#include "scenarios/scenario.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Both prefixes end in a slash, so a row's name is appended directly.
const std::string kRows = "SettingView/GroupBackGround/picBg/GroupList/";
const std::string kLanguages = "LanguageView/GroupBackGround/picBg/Scroll View/Viewport/Content/";

class SettingsTest : public Scenario {
 protected:
  // Needs the main screen in view. The wait lets the window finish opening before a test reads or
  // taps it.
  void OpenSettings() {
    Tap("MainView/GroupTop/btnSetting");
    Wait(0.3);
  }

  void OpenLanguages() {
    OpenSettings();
    Tap(kRows + "btnLanguage/picBG");
    Wait(0.3);
  }
};

// Counts the announcements that the language has changed.
struct LanguageChanges : Tracked {
  void Heard() { ++count; }
  int count = 0;
};

// Both switches are turned off in one process and read back in the next, which shows that the
// choice was stored and not just applied.
TEST_F(SettingsTest, TheSwitchesActAtOnceAndSurviveARestart) {
  Start(SavedGame{});
  OpenSettings();
  EXPECT_EQ(Text(kRows + "btnSound/lblOff"), "On");
  EXPECT_EQ(Text(kRows + "btnMusic/lblOff"), "On");
  EXPECT_FALSE(Visible(kRows + "btnTouch"));

  // Throws away the sounds made so far, so that the next call returns those of the one tap.
  Calls("audio");
  Tap(kRows + "btnSound/picBG");
  // This tap turns the sound off, yet its own click is still heard.
  EXPECT_THAT(Calls("audio"), ElementsAre(testing::HasSubstr("ButtonClick")));
  Tap(kRows + "btnMusic/picBG");

  Restart();
  OpenSettings();
  EXPECT_EQ(Text(kRows + "btnSound/lblOff"), "Off");
  EXPECT_THAT(SpriteOf(kRows + "btnSound/picBG"), EndsWith("UI_shezhi01b"));
  EXPECT_THAT(SpriteOf(kRows + "btnMusic/picBG"), EndsWith("UI_shezhi03b"));
  // The click comes before the switch, so this one is not heard either.
  Tap(kRows + "btnSound/picBG");
  // This is the first look at the audio calls since the restart, so it also shows that neither
  // music nor a click was heard while starting and opening the settings.
  EXPECT_THAT(Calls("audio"), IsEmpty());

  Tap(kRows + "btnMusic/picBG");
  // Music starts with the tap itself, without a reload.
  EXPECT_THAT(Calls("audio"), testing::Contains(testing::HasSubstr("BGM")));
  EXPECT_THAT(SpriteOf(kRows + "btnMusic/picBG"), EndsWith("UI_shezhi03a"));
}

TEST_F(SettingsTest, AnotherLanguageReloadsTheGameAndSurvivesARestart) {
  Start({.diamonds = 1234});
  LanguageChanges changes;
  const Subscription listening =
      Subscribe(EventNameList::OnLanguageChagne, &changes, &LanguageChanges::Heard);
  OpenLanguages();
  // Rows count from 0, so index 13 is the fourteenth and last language.
  EXPECT_TRUE(Visible(kLanguages + "LanguageItem[13]"));
  EXPECT_THAT(Overflowing("LanguageView"), IsEmpty());
  // A path without an index means the first row, here the language in use. Choosing it must
  // neither close the screen nor announce a change.
  Tap(kLanguages + "LanguageItem/picBG");
  EXPECT_TRUE(Visible("LanguageView")) << "the language in use does nothing";
  EXPECT_EQ(changes.count, 0);
  // Opened again, it shows the same rows, one for each language.
  Tap("LanguageView/picMask");
  Wait(0.3);
  Tap(kRows + "btnLanguage/picBG");
  Wait(0.3);
  EXPECT_TRUE(Visible(kLanguages + "LanguageItem[13]"));
  EXPECT_FALSE(Game().Find(kLanguages + "LanguageItem[14]"));

  // The second row is German. Choosing it reloads the game, which takes the settings window away
  // and must announce the change exactly once.
  Tap(kLanguages + "LanguageItem[1]/picBG");
  FinishLoading();
  EXPECT_FALSE(Visible("SettingView"));
  EXPECT_EQ(LanguageManager::NowLanguage(), LanguageType::German);
  EXPECT_EQ(changes.count, 1);

  // A kill leaves the folder as it is at that moment, so language and diamonds must already be
  // stored by then.
  Kill();
  Start();
  EXPECT_EQ(Player().Diamond(), 1234);
  Wait(1);
  OpenLanguages();
  EXPECT_EQ(Text(kRows + "btnLanguage/lblOff"), "Deutsch");
  // The tick has to move: gone from the first row and shown on the second.
  EXPECT_FALSE(Visible(kLanguages + "LanguageItem/picSelectBg/picSelect"));
  EXPECT_TRUE(Visible(kLanguages + "LanguageItem[1]/picSelectBg/picSelect"));
}

}  // namespace
}  // namespace deepworks::test

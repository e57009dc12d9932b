/*
 * Plays the start of the game, from the first frame of the loading screen to the main screen, and
 * starts again on the same folder. Tests that look at the loading screen use Launch, which runs no
 * frame, so devices and preferences can still be changed before the game reads them. FinishLoading
 * or Start then carries on into play. What one process stores is there for the next, and the clock
 * goes on too, which the tests of languages and milestones build on.
 */
#include <fmt/format.h>

#include <filesystem>

#include "economy/game_manager.h"
#include "engine/ui/image.h"
#include "framework/language/language_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/scenes.h"
#include "scenarios/scenario.h"
#include "services/analytics/milestones.h"

namespace deepworks::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using StartTest = Scenario;

constexpr int kDay = 86400;

TEST_F(StartTest, TheBarFillsInThirtyFiveFramesAndTheGameSceneFollows) {
  Launch();
  // The first frame adds nothing to the bar and the second adds 200 of 7000, one thirty-fifth.
  Step(2);
  const Image& bar = Game().Find("LoadingView/GroupLoad/sldLoad")->At<Image>();
  EXPECT_FLOAT_EQ(bar.FillAmount(), 200.0f / 7000);
  EXPECT_EQ(SpriteOf("LoadingView/picLogo"), "Texture/Public/Logo");
  EXPECT_THAT(Text("LoadingView/GroupLoad/lblLoading"), HasSubstr("Digging"));
  EXPECT_FALSE(Visible("LoadingView/GDPR"));
  EXPECT_THAT(Overflowing(), IsEmpty());

  // Together with the two above these are 36 frames, 35 of which fill the bar. The scene changes
  // one frame after it is full.
  Step(34);
  EXPECT_EQ(bar.FillAmount(), 1);
  EXPECT_FALSE(GameManager::Instance().IsPlaying());
  Step();
  EXPECT_EQ(Game().GetEngine().Scene(), scene::kGame);
  EXPECT_TRUE(GameManager::Instance().IsPlaying());
  EXPECT_THAT(Calls("audio"), Contains(HasSubstr("BGM")));
}

TEST_F(StartTest, BothKindsOfChineseHaveTheirOwnLogo) {
  for (const auto language : {LanguageType::Chinese, LanguageType::Traditionalchinese}) {
    Launch();
    // Stored before the first frame, so the loading screen finds the language when it picks its
    // logo.
    Game().Set(PlayerPrefsTools::NowLanguage, static_cast<int>(language));
    Step();
    EXPECT_EQ(SpriteOf("LoadingView/picLogo"), "Texture/Public/Logo_CN");
  }
}

// The first round stores Traditional Chinese. The second runs on the same folder with a German
// device and must keep it.
TEST_F(StartTest, OnlyTheFirstStartFollowsTheDevicesLanguage) {
  for (const char* device : {"zh-TW", "de-DE"}) {
    Launch();
    Game().Devices().host.language = device;
    FinishLoading();
    EXPECT_EQ(LanguageManager::NowLanguage(), LanguageType::Traditionalchinese) << device;
  }
}

TEST_F(StartTest, AStoredLanguageOutsideTheFourteenIsReportedAndChosenAsAtTheFirstStart) {
  // Valid numbers run from 0 to 13, so -1 and 14 lie just outside. The last case has the right
  // meaning but is text where a number belongs, and is reported with another reason.
  const std::pair<PreferenceValue, const char*> cases[] = {{-1, "none of the languages"},
                                                           {14, "none of the languages"},
                                                           {99, "none of the languages"},
                                                           {std::string("de"), "another kind"}};
  int kept = 0;
  for (const auto& [stored, why] : cases) {
    SCOPED_TRACE(++kept);
    Launch();
    Game().Devices().host.language = "de-AT";
    Game().Set(PlayerPrefsTools::NowLanguage, stored);
    FinishLoading();
    // Exactly one problem for each start. Taking it here also keeps the test from failing at its
    // end.
    EXPECT_THAT(Problems(), ElementsAre(AllOf(HasSubstr("NowLanguage"), HasSubstr(why))));
    EXPECT_EQ(LanguageManager::NowLanguage(), LanguageType::German);
    EXPECT_EQ(Text("MainView/Scroll View/Viewport/Content/GroupMine/GroupObs/GroupButton/lblTitle"),
              "Neue Ebene öffnen");
    // Each bad value leaves a numbered copy of the preferences behind. The folder is shared by the
    // rounds, so the numbers go from 1 to 4.
    EXPECT_TRUE(std::filesystem::exists(options.devices.data_folder /
                                        fmt::format("preferences.kept-{}.db", kept)));
  }
}

TEST_F(StartTest, OnlyADocumentWithAnAddressHasAButton) {
  // Only the privacy policy gets an address, so the button for the user agreement must stay
  // hidden.
  options.game.settings.privacy_policy_url = "https://example.org/privacy";
  Launch();
  Step();
  EXPECT_FALSE(Visible("LoadingView/GroupDocuments/btnUserAgreement"));
  Tap("LoadingView/GroupDocuments/btnPrivacyPolicy");
  EXPECT_THAT(Calls("browser"), ElementsAre(HasSubstr("https://example.org/privacy")));
}

// Services live at the root and outlast a change of scene, so loading again must find them and not
// add to them.
TEST_F(StartTest, AReloadMakesNoSecondServiceAndNoSecondTick) {
  Start({.adjust = [] { Player().SetDoubleIncomeTime(100); }});
  GameManager::Instance().LoadGame();
  FinishLoading();

  for (const std::string name : {"SdkManager", "GameTimer", "Game", "SoundManager", "PoolManager",
                                 "AdAdapterSDK", "FBMessage", "WWWJsonData", "dovoVazData"}) {
    EXPECT_TRUE(Visible("/" + name)) << name;
    // Index 1 would be a second node of the same name.
    EXPECT_FALSE(Visible("/" + name + "[1]")) << name;
  }
  const int before = Player().DoubleIncomeTime();
  Wait(3);
  // One tick a second takes 3 in three seconds; a second timer would take 6.
  EXPECT_EQ(Player().DoubleIncomeTime(), before - 3);
}

TEST_F(StartTest, AStartOnTheThirdDayReachesBothLaunchMilestones) {
  Start();
  Restart(kDay);
  EXPECT_FALSE(milestone::kThirdDayStart.IsReached());
  // The absences add up: one day is not enough, but with this one it is 172801 seconds, a second
  // more than two days.
  Restart(kDay + 1);
  EXPECT_TRUE(milestone::kThirdDayStart.IsReached());
  EXPECT_TRUE(milestone::kSeventhDayStart.IsReached());
}

TEST_F(StartTest, TheSeventhDayCountsOnlyAfterTheThird) {
  Start();
  // Six days and a second pass in one go, and still the seventh day is not reached while the third
  // is not.
  Restart(6 * kDay + 1);
  EXPECT_FALSE(milestone::kSeventhDayStart.IsReached());
  // Marking the third by hand is enough: the next start reaches the seventh with no more time gone
  // by.
  milestone::kThirdDayStart.Reach();
  Restart();
  EXPECT_TRUE(milestone::kSeventhDayStart.IsReached());
}

}  // namespace
}  // namespace deepworks::test

// The video boost with its track of six videos, and the daily share.
#include "driver/guide_follower.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "scenarios/scenario.h"
#include "screens/main/home/layer_flags.h"
#include "screens/main/settings/share_view.h"
#include "services/voq_points.h"

namespace deepworks::test {
namespace {

namespace prefs = PlayerPrefsTools;

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// All three are in seconds: a day, the 4 hours that a video gives, and the 20 hours at which the
// boost is full. A full boost is thus five videos, and each is worth 0.2 of the bar.
constexpr int kDay = 86400;
constexpr int kGrant = 14400;
constexpr int kCap = 72000;

const std::string kInfo = "DoubleView/GroupBackGround/GroupInfo/";
const std::string kTrack = "DoubleView/GroupBackGround/GroupReward/";

// The helpers work on the open boost screen: one opens it, one watches a video up to its pop-up,
// and one closes that. They are separate because some tests need to act while the pop-up is still
// up.
class DoubleIncomeTest : public Scenario {
 protected:
  // The count is stored through adjust before play begins, so a test can start just short of the
  // sixth video.
  void StartWithVideos(int count) {
    Start({.sites = {{.layers = 3}},
           .adjust = [count] { prefs::SetData(prefs::DoubleRewardVideoCountToDay, count); }});
    OpenScreen();
  }
  void OpenScreen() {
    Tap("MainView/GroupBottom/btnDouble");
    Wait(0.4);
  }
  // Ends with the pop-up shown.
  void WatchVideo() {
    Tap("DoubleView/GroupBackGround/btnVideo");
    Wait(0.5);
    // A failed ASSERT leaves only this helper. The test that called it goes on, so more failures
    // may follow the first.
    ASSERT_TRUE(Visible("WindownBoxView"));
  }
  void ClosePopUp() { Tap("WindownBoxView/picMask"); }

  static int Count() { return prefs::GetInt(prefs::DoubleRewardVideoCountToDay); }
  // The value is a share of the 20 hours, from 0 to 1.
  float Bar(const std::string& name) { return Game().Find(kInfo + name)->At<Slider>().Value(); }
  float Track() {
    return Game().Find(kTrack + "GroupSlider/picSliderValue")->At<Image>().FillAmount();
  }
  bool IsMarkedPaid() { return Visible(kTrack + "Reward/picDiamondBg/picIsCollect"); }
};

TEST_F(DoubleIncomeTest, ThePointerLeadsToTheScreenOnceTheThirdLayerIsOpen) {
  // Two layers are open and guide 8 is marked as not played, so the only thing still lacking is
  // the third layer.
  Start({.sites = {{.layers = 2}},
         .adjust = [] { prefs::SetData(prefs::GetGuideKey(8, false), false); }});
  ASSERT_FALSE(Guides().CheckGuidePlay(Guide::kDoubleIncome));
  // Stands for opening the third layer, without having to play up to it.
  prefs::SetOnce(GuideGameState::GetOpenMinerLayerKey(layer_flag::kDailyRewards));
  driver::FollowPointer(
      Game(), [] { return Guides().CheckGuidePlay(Guide::kDoubleIncome); }, 20);
  EXPECT_TRUE(Visible("DoubleView"));
}

TEST_F(DoubleIncomeTest, AVideoAddsTimeUpToTheCapAndTheScreenFollowsItDownToNothing) {
  StartWithVideos(0);
  EXPECT_EQ(Text(kInfo + "lblText"),
            "Watch a video for an extra x2 income at this site of Green Highlands for " +
                GameTools::TimeToString(kGrant) + "!");
  EXPECT_FALSE(Visible(kInfo + "lblTime"));
  // The bar shows what one video gives, and says so.
  EXPECT_NEAR(Bar("sldAddTime"), 0.2, 0.001);
  EXPECT_TRUE(Visible(kInfo + "lblAddPrompt"));
  EXPECT_EQ(Text(kInfo + "lblAddTime"), GameTools::TimeToString(kGrant));
  // The multiple without a boost, to compare with the one after the video.
  const float plain = Player().AllMultiple();

  WatchVideo();
  EXPECT_EQ(Text("WindownBoxView/GroupInfo/picDes/lblDes"), "Amber Hollow is earning extra!");
  EXPECT_THAT(Calls("partner"), Contains(HasSubstr("New_23")));
  ClosePopUp();
  EXPECT_NEAR(Player().DoubleIncomeTime(), kGrant, 1);
  EXPECT_GT(Player().AllMultiple(), plain);
  EXPECT_NEAR(Bar("sldTime"), 0.2, 0.001);
  // This bar runs ahead of the other: it shows where the next video would take the time, 0.2 that
  // is left plus 0.2 to come.
  EXPECT_NEAR(Bar("sldAddTime"), 0.4, 0.001);
  EXPECT_FLOAT_EQ(Track(), 1.0f / 6);
  EXPECT_TRUE(Visible(kInfo + "lblTime"));
  // One check for both labels: it fails if either is shown.
  EXPECT_FALSE(Visible(kInfo + "lblAddPrompt") || Visible(kInfo + "lblAddTime"));
  EXPECT_THAT(Overflowing("DoubleView"), IsEmpty());

  // 70,000 + 14,400 = 84,400 s is over the limit, so the video may only fill the boost up to
  // 72,000.
  Player().SetDoubleIncomeTime(70000);
  WatchVideo();
  ClosePopUp();
  EXPECT_NEAR(Player().DoubleIncomeTime(), kCap, 1);
  EXPECT_EQ(Bar("sldAddTime"), 1);

  Player().SetDoubleIncomeTime(2);
  // A second longer than the boost lasts, so the screen has to change by itself while it is open.
  Wait(3);
  EXPECT_FALSE(Visible(kInfo + "lblTime"));
  EXPECT_TRUE(Visible(kInfo + "lblAddTime"));
  EXPECT_EQ(Bar("sldTime"), 0);
}

TEST_F(DoubleIncomeTest, TheSixthVideoPaysAsItsPopUpClosesAndThenTheTrackRestsForADay) {
  StartWithVideos(4);
  WatchVideo();
  ClosePopUp();
  WatchVideo();
  // The sixth video has been watched, but its pop-up is still up, and the diamonds come only when
  // that closes.
  EXPECT_EQ(Player().Diamond(), 0);
  // A further video comes before that pop-up has closed.
  Raise(EventNameList::OnViewVideoCallBack, {VOQPoints::ADTrigger::DoubleUp, {}});
  // Nothing taps the pop-up away here; it has to close by itself within this time.
  Wait(4.5);
  EXPECT_EQ(Player().Diamond(), 50);
  EXPECT_TRUE(IsMarkedPaid());
  EXPECT_THAT(Text(kTrack + "Reward/lblTime"), HasSubstr("Next bonus in 23h"));

  const int count = Count();
  WatchVideo();
  ClosePopUp();
  // Four grants: the fifth and sixth videos, the one raised as an event, and this one. Their
  // 57,600 s stay under the limit, so a missing grant would show.
  EXPECT_NEAR(Player().DoubleIncomeTime(), 4 * kGrant, 10);
  // While the track rests, a video still adds time but no longer counts towards the diamonds.
  EXPECT_EQ(Count(), count);
  EXPECT_EQ(Player().Diamond(), 50);

  // Shortens the rest to one second in place of waiting for a day.
  Player().SetDoubleRewardVideoDiamondRefreshTime(1);
  Wait(2);
  EXPECT_FALSE(IsMarkedPaid());
  EXPECT_EQ(Track(), 0);
}

TEST_F(DoubleIncomeTest, TheSixthVideosDiamondsSurviveAQuitAndAKillGoesBackToTheFifth) {
  StartWithVideos(5);
  WatchVideo();
  Wait(1.1);
  // Killed with the pop-up still up, the game must not have stored the sixth video without its
  // diamonds. It goes back to 5, and the player can watch it again.
  Kill();
  Start();
  EXPECT_EQ(Count(), 5);

  OpenScreen();
  WatchVideo();
  // A proper quit at the same point pays the diamonds, although the pop-up was not closed.
  Restart();
  EXPECT_EQ(Player().Diamond(), 50);
  OpenScreen();
  EXPECT_TRUE(IsMarkedPaid());
}

TEST_F(DoubleIncomeTest, ACountKeptUnderTheDaysKeyIsCarriedOverOnce) {
  Start({.sites = {{.layers = 3}}});
  const std::string old_key = prefs::DoubleRewardVideoCountToDay + prefs::ToDay();
  // Stored after the start, so it is the opening of the screen that carries the count over. 3 of 6
  // fill half the track, and the old key goes, so it can't be counted again.
  prefs::SetData(old_key, 3);
  OpenScreen();
  EXPECT_EQ(Track(), 0.5f);
  EXPECT_FALSE(prefs::HasKey(old_key));
}

using ShareTest = Scenario;

TEST_F(ShareTest, OnlyTheFirstCompletedShareOfADayPays) {
  Start({});
  EXPECT_FALSE(Visible("MainView/GroupTop/btnFbShare"));
  auto& view = Open<ShareView>();
  Tap("ShareView/GroupBackGround/btnInvite");
  Wait(1);
  EXPECT_EQ(Player().Diamond(), 0) << "no network stands behind the button";
  EXPECT_THAT(Overflowing("ShareView"), IsEmpty());

  // Two callbacks for one share, as a network could send them, pay once.
  view.ShareCallBack();
  view.ShareCallBack();
  EXPECT_EQ(Player().Diamond(), 50);
  EXPECT_THAT(Calls("analytics"), Contains("b(FBshareSuccess)"));
  EXPECT_EQ(prefs::GetInt("ShareDate_2027-1-15"), 1);

  Open<ShareView>().ShareCallBack();
  EXPECT_FALSE(Visible("ShareView"));
  EXPECT_EQ(Player().Diamond(), 50);
  // Calls gives what came since it was last asked, so the success seen above is not found again.
  EXPECT_THAT(Calls("analytics"), Not(Contains("b(FBshareSuccess)")));

  // A share that outlasts its day uses up the next one.
  Away(kDay);
  Open<ShareView>();
  // Opened on the second day and completed on the third, this share pays 50 and counts for the
  // third. The share after it on that day pays nothing, which leaves 100.
  Away(kDay);
  view.ShareCallBack();
  Open<ShareView>().ShareCallBack();
  EXPECT_EQ(Player().Diamond(), 100);
}

}  // namespace
}  // namespace deepworks::test

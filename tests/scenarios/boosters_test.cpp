/*
 * Drives the booster screen by taps on node paths and compares what its labels show with what the
 * player's state holds. The fixture puts boosters into the saved game before launch, opens the
 * screen and uses a row by way of its prompt. The screen does not stay open over a restart, so
 * OpenBoosters has to follow a Restart before labels are read again.
 */
#include "driver/guide_follower.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/player_prefs_tools.h"
#include "scenarios/scenario.h"
#include "screens/shop/rewards/offline_reward_view.h"

namespace deepworks::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr int kDoubleForAnHour = 3001;
constexpr int kFourfoldForAnHour = 3003;
constexpr int kFiftyfoldForTenMinutes = 3007;
constexpr int kFourfoldForever = 3009;

const std::string kContent = "StrengthenItemView/GroupBackGround/Scroll View/Viewport/Content/";
const std::string kPrompt = "StrengthenItemView/GroupUse";
const std::string kTotal = kContent + "GroupUseItem/GroupAllMultiple/btnAllMultiple/lblAllMultiple";

// Rows count from 0 and close up: once the last booster of row 0 is used, the next kind takes its
// place.
std::string Owned(int row) {
  return kContent + "GroupBoxItem/GroupList/StrengthenItem[" + std::to_string(row) + "]";
}

std::string Running(int row) {
  return kContent + "GroupUseItem/GroupList/StrengthenUseItem[" + std::to_string(row) + "]";
}

class BoosterScreen : public Scenario {
 protected:
  void StartWith(const std::vector<int>& boosters) {
    Start({.sites = {{.layers = 5}}, .adjust = [&boosters] {
             for (const int id : boosters) Player().AddStrengthenItem(id, 1);
           }});
    OpenBoosters();
  }

  void OpenBoosters() {
    // A reward for time away may lie over the main screen after a start, so it is closed before
    // the button is tapped.
    ViewManager::Instance().CloseView<OffLineRewardView>();
    Tap("MainView/GroupBottom/Left/btnProp");
    Wait(0.4);
  }

  // The first tap opens the prompt, the second confirms it, and the third dismisses the report of
  // the use.
  void Use(int row) {
    Tap(Owned(row) + "/btnUse");
    Tap(kPrompt + "/picBg/btnUse");
    Tap("WindownBoxView/picMask");
  }

  // The key is the multiple, not the item's id, so two x2 boosters share one countdown.
  static int SecondsLeft(int multiple) { return Player().DicUseStrengthenItem[multiple]; }
};

TEST_F(BoosterScreen, AsksBeforeUsingAndReportsTheUse) {
  StartWith({kDoubleForAnHour, kDoubleForAnHour});
  EXPECT_TRUE(Visible(kContent + "GroupNoUseItem"));
  EXPECT_EQ(Text(Owned(0) + "/picCount/picCountBg/lblCount"), "2");

  Tap(Owned(0) + "/btnUse");
  EXPECT_EQ(Text(kPrompt + "/picBg/lblInfo"), "Income x2\n(" + GameTools::TimeToString(3600) + ")");
  EXPECT_THAT(Overflowing("StrengthenItemView"), IsEmpty());
  Tap(kPrompt + "/picBg/btnClose");
  EXPECT_FALSE(Visible(kPrompt));
  EXPECT_THAT(Player().RunningBoosters(), IsEmpty());

  Use(0);
  EXPECT_EQ(Text(Owned(0) + "/picCount/picCountBg/lblCount"), "1");
  Use(0);
  EXPECT_FALSE(Visible(Owned(0)));
  EXPECT_FALSE(Visible(kContent + "GroupNoUseItem"));

  const std::vector<std::string> calls = Calls("partner");
  for (const auto& [event, times] : {std::pair{"New_18", 1}, {"New_17", 1}, {"Click_5", 2}}) {
    EXPECT_THAT(calls, Contains(testing::HasSubstr(event)).Times(times)) << event;
  }
}

TEST_F(BoosterScreen, BoostersStackRunDownAndSurviveARestart) {
  StartWith({kDoubleForAnHour, kDoubleForAnHour, kFiftyfoldForTenMinutes});
  const float base = Player().AllMultiple();
  for (int use = 0; use < 3; ++use) Use(0);
  // Equal multiples lengthen one countdown, here to 7200 seconds, while different multiples add
  // up: 2 + 50 = 52.
  EXPECT_EQ(Text(kTotal), "=x52");
  EXPECT_EQ(Player().AllMultiple(), base + 52);
  EXPECT_NEAR(SecondsLeft(2), 7200, 2);

  const int before = SecondsLeft(50);
  Wait(3);
  EXPECT_EQ(Text(Running(1) + "/picTimeBg/lblTime"), GameTools::TimeToString(before - 3));

  // The 1000 seconds outlast the ten minutes of x50, and leave x2 with 7200 - 1000, less the few
  // seconds played.
  Restart(1000);
  OpenBoosters();
  EXPECT_EQ(Text(kTotal), "=x2");
  EXPECT_FALSE(Visible(Running(1)));
  EXPECT_FALSE(Visible(Owned(0)));
  EXPECT_NEAR(SecondsLeft(2), 6195, 5);

  Away(SecondsLeft(2) - 2);
  Wait(3);
  EXPECT_TRUE(Visible(kContent + "GroupNoUseItem"));
  EXPECT_EQ(Player().AllMultiple(), base);
}

TEST_F(BoosterScreen, AnEndlessBoosterStaysEndless) {
  StartWith({kFourfoldForever, kFourfoldForAnHour});
  Use(0);
  Use(0);
  // This is far more than the hour of the second booster, which neither raises the total to x8 nor
  // puts an end to the first.
  Restart(10000);
  OpenBoosters();
  EXPECT_EQ(Text(Running(0) + "/picTimeBg/lblTime"), "Forever");
  EXPECT_EQ(Text(kTotal), "=x4");
  EXPECT_FALSE(Visible(Owned(0)));

  Tap(kContent + "GroupUseItem/GroupAllMultiple/btnAllMultiple");
  EXPECT_TRUE(Visible("MultipleInfoView"));
}

TEST_F(BoosterScreen, ThePointerAloneLeadsToUsingABooster) {
  Start({.sites = {{.layers = 5, .level = 10, .managers = true}}, .adjust = [] {
           Player().AddStrengthenItem(kDoubleForAnHour, 1);
           // Clearing the key of this one step makes its guide pending again.
           const int step = static_cast<int>(Guide::kUseBooster);
           PlayerPrefsTools::SetData(PlayerPrefsTools::GetGuideKey(step, false), false);
         }});
  Guides().StartGuide(Guide::kUseBooster, true);
  ASSERT_TRUE(Guides().IsGuideNow(Guide::kUseBooster));
  driver::FollowPointer(
      Game(), [] { return Guides().CheckGuidePlay(Guide::kUseBooster); }, 20);
  EXPECT_THAT(Player().RunningBoosters(), testing::SizeIs(1));
}

}  // namespace
}  // namespace deepworks::test

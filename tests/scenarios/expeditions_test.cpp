// The expedition screen, from its lock to the rewards of a trip.

#include "driver/guide_follower.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "scenarios/scenario.h"
#include "screens/main/home/layer_flags.h"
#include "screens/upgrade/expeditions/explore_view.h"
#include "services/voq_points.h"

namespace deepworks::test {
namespace {

namespace prefs = PlayerPrefsTools;

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using Reward = ExploreData::RewardData;
using Roll = ExploreData::RewardRoundType;

// In seconds. One video takes this much off a trip, so a trip of 7200 seconds has 3600 left after
// the first video and none after the second.
constexpr int kHour = 3600;
// A rare expedition.
constexpr int kTwoHourTrip = 6;

// Strings in one source file are initialised from top to bottom, so kView has to stay above the
// paths that are built from it, and kList above kReroll.
const std::string kView = "ExploreView/GroupView/";
const std::string kCard = kView + "GroupBottom/GroupNowExplore/";
const std::string kSelect = kView + "GroupBottom/GroupNoExplore/picBg/btnSelect";
const std::string kList = kView + "GroupList/Scroll View/Viewport/Content/";
const std::string kReroll = kList + "btnRerollExpeditions";
// It has no closing slash, unlike the prefixes above, because the node itself is checked for
// visibility. What lies inside it is reached by adding "/...".
const std::string kPopUp = kView + "WindownBoxView";

class ExpeditionsTest : public Scenario {
 protected:
  // Nobody works, so only rewards change the gold.
  void StartUnlocked() {
    Start({.sites = {{.layers = 6}}, .flags = {prefs::OnRerollExpeditionsUnlock}});
    OpenScreen();
  }
  void OpenScreen() { Press("MainView/GroupButton/Side/btnExplore"); }
  // The 0.4 seconds let the screen react before the next check. Checks of the pop-up's timing use
  // a bare Tap, since this wait would shift them.
  void Press(const std::string& path) {
    Tap(path);
    Wait(0.4);
  }
  // The offer goes straight into the player's data before the list is opened, and then the button
  // of the first row is pressed. The list must therefore be empty beforehand, or another offer
  // would set off.
  void SetOff(std::vector<Reward> rewards) {
    Player().ListSelectExploreItem.emplace_back(kTwoHourTrip).listRewardItem = std::move(rewards);
    Press(kSelect);
    Press(kList + "ExploreSelectItem/btnCollect");
  }

  // The name tells the state of the trip: "animation4" at rest, "animation" in flight and
  // "animation3" when a trip ends while the screen is open.
  std::string Plane() {
    return Game().Find("ExploreView/GroupAnimation/Plane")->At<Skeleton>().AnimationName();
  }
  // It compares the meadow's position across two steps, so asking moves the game on a little.
  bool LandMoves() {
    const std::string meadow = "ExploreView/GroupAnimation/BG/Meadow";
    const Vec2 before = Game().Find(meadow)->AnchoredPosition();
    Step(2);
    return Game().Find(meadow)->AnchoredPosition() != before;
  }
  bool Drones() { return Game().Find("ExploreView/FlySound")->At<AudioSource>().IsPlaying(); }
  std::string PopUpText() { return Text(kPopUp + "/GroupInfo/picDes/lblDes"); }

  // Copies the offers in list order as their saved strings. Such a snapshot stays as it was when
  // the list changes, and two of them can be compared by value.
  static std::vector<std::string> Offers() {
    std::vector<std::string> saved;
    for (const ExploreData& offer : Player().ListSelectExploreItem)
      saved.push_back(offer.GetSaveStr());
    return saved;
  }
};

TEST_F(ExpeditionsTest, ThePointerAloneLeadsThroughTheFirstTrip) {
  Start({.sites = {{.layers = 5}}, .adjust = [] {
           for (const int step : {13, 14}) prefs::SetData(prefs::GetGuideKey(step, false), false);
         }});
  // The site has five layers, so the mark of the expedition layer is set by hand to let the guide
  // begin.
  prefs::SetOnce(GuideGameState::GetOpenMinerLayerKey(layer_flag::kExpeditions));
  driver::FollowPointer(
      Game(), [] { return Guides().CheckGuidePlay(Guide::kStartExpedition); }, 30);
  ASSERT_THAT(Offers(), ElementsAre(StartsWith("0,")));

  // The player does not wait for it here.
  Press(kView + "btnClose");
  Tap("MapView/GroupTop/btnClose");
  // The search starts with both the expedition screen and the map closed, so the pointer has to
  // lead back to the finished trip by itself.
  driver::FollowPointer(
      Game(), [] { return Guides().CheckGuidePlay(Guide::kCollectExpedition); }, 60);
  EXPECT_EQ(Player().Diamond(), 20);
  EXPECT_TRUE(Visible(kPopUp));
}

TEST_F(ExpeditionsTest, TheLockWaitsForTheSixthLayer) {
  Start(EarlyGame());
  Open<ExploreView>();
  EXPECT_FALSE(Interactable(kView + "GroupLock/btnUnlock"));
  EXPECT_FALSE(Tappable(kSelect));
  // The mark is set while the screen is open, so the unlock button has to notice it without the
  // screen being opened again.
  prefs::SetOnce(GuideGameState::GetOpenMinerLayerKey(layer_flag::kExpeditions));
  Press(kView + "GroupLock/btnUnlock");
  EXPECT_TRUE(Tappable(kSelect));

  Press(kView + "GroupTop/btnRole");
  EXPECT_THAT(Overflowing("ExploreView"), IsEmpty());
  Press(kView + "GroupRole/GroupInfo/btnClose");
  EXPECT_FALSE(Visible(kView + "GroupRole"));
}

TEST_F(ExpeditionsTest, ATripIsStartedShortenedFinishedWhileClosedCollectedAndTheOffersRerolled) {
  StartUnlocked();
  EXPECT_EQ(Plane(), "animation4");
  EXPECT_FALSE(LandMoves());
  // Two offers of one row: the one that is pressed must be the one that starts.
  Player().ListSelectExploreItem.emplace_back(kTwoHourTrip);
  // The diamonds are in the second offer and not in its twin. A balance of 77 at the end proves
  // that the pressed row was the one that travelled.
  Player().ListSelectExploreItem.emplace_back(kTwoHourTrip).listRewardItem = {
      {0, RewardType::Diamond, 77}};
  Press(kSelect);
  // Opening the list tops it up: two offers were put in, and a third is added.
  EXPECT_EQ(Offers().size(), 3);
  EXPECT_EQ(Text(kList + "ExploreSelectItem[1]/lblNowExplore"), "Rare Expedition");
  EXPECT_THAT(Overflowing("ExploreView"), IsEmpty());

  Press(kList + "ExploreSelectItem[1]/btnCollect");
  EXPECT_FALSE(Visible(kView + "GroupList"));
  EXPECT_EQ(Text(kView + "lblCount"), "Trips left today: 4");
  EXPECT_EQ(Plane(), "animation");
  EXPECT_TRUE(LandMoves());
  EXPECT_TRUE(Drones());
  EXPECT_FALSE(Interactable(kCard + "btnCollect"));

  Press(kCard + "btnVideo");
  Wait(1);
  // Two hours less one video leave 3600 seconds. The tolerance covers the waits since the start,
  // which are also why the label already reads 59 minutes.
  EXPECT_NEAR(Player().NowExploreData()->Time(), kHour, 3);
  EXPECT_THAT(Text(kCard + "GroupTime/Slider/lblValue"), StartsWith("59m"));

  // The hour away is at least as long as what is left, so the trip ends while the game is closed.
  Restart(kHour);
  Wait(1);
  Press("OffLineRewardView/GroupOffLine/btnCollect");
  Wait(2);
  OpenScreen();
  // Nobody watched the landing, so the plane is at rest again and not in "animation3".
  EXPECT_EQ(Plane(), "animation4");
  EXPECT_FALSE(LandMoves());
  EXPECT_FALSE(Interactable(kCard + "btnVideo"));
  EXPECT_EQ(Text(kCard + "GroupTime/Slider/lblValue"), "Back home!");
  Press(kCard + "btnCollect");
  EXPECT_EQ(Player().Diamond(), 77);
  Press(kPopUp + "/picMask");

  Press(kSelect);
  // Taken after the list was opened and topped up, so that a later difference can come from the
  // reroll alone.
  const std::vector<std::string> before = Offers();
  Press(kReroll);
  Press(kView + "GroupPrompt/GroupInfo/btnCancel");
  EXPECT_EQ(Offers(), before);
  Press(kReroll);
  Press(kView + "GroupPrompt/GroupInfo/btnYes");
  EXPECT_EQ(Offers().size(), 3);
  EXPECT_NE(Offers(), before);
  EXPECT_THAT(Calls("analytics"), Contains("b(ExploreRefresh)"));
  Wait(1);
  EXPECT_FALSE(Interactable(kReroll));
  // The wait for the next reroll starts at about a day, and the seconds since then have brought it
  // just under 24 hours.
  EXPECT_THAT(Text(kReroll + "/Text"), StartsWith("23h"));

  // Cuts the day's wait to one second, which the next two seconds use up.
  Player().SetRerollExpeditionsCDTime(1);
  Wait(2);
  EXPECT_TRUE(Interactable(kReroll));
  EXPECT_EQ(Text(kReroll + "/Text"), "New trips");
}

TEST_F(ExpeditionsTest, TheDaysLastTripLandsAndEachRewardHasItsTwoSecondsOrATap) {
  StartUnlocked();
  // With the sound switched off the flight must be silent, although the trip is running.
  prefs::SetData(prefs::Option_Sound, false);
  // Leaves one trip for the day, so the select button must stay disabled once this one has been
  // collected.
  Player().SetExploreCountByDay(1);
  SetOff({{0, RewardType::Gold, 600},
          {4004, RewardType::ScienceCoin, 2, Roll::Round},
          {0, RewardType::Admin, 1},
          {2002, RewardType::Box, 1},
          {3001, RewardType::StrengthenItem, 3}});
  EXPECT_FALSE(Drones());
  // Two videos of an hour each end the trip in front of the player, which brings the landing
  // animation.
  for (int video = 0; video < 2; ++video) Press(kCard + "btnVideo");
  EXPECT_EQ(Plane(), "animation3");
  EXPECT_FALSE(LandMoves());
  EXPECT_FALSE(Interactable(kCard + "btnVideo"));

  const double gold = Player().Gold();
  Tap(kCard + "btnCollect");
  // The 600 stands for seconds of income, not for an amount, so the expected number is taken from
  // the change in the balance.
  EXPECT_EQ(PopUpText(), "Gold x" + GameTools::GoldToString(Player().Gold() - gold));
  Wait(3.5);
  EXPECT_EQ(PopUpText(), "Pyra Coins x2");
  // The coins came up at 2 seconds and are tapped away at 3.5. The chest is there 1.9 seconds
  // later, so the Admin reward between them takes no turn of its own. The chest ends at 5.5 and
  // the last reward at 7.5, so the checks at 7.4 and 7.7 fall on either side of the end.
  Tap(kPopUp + "/picMask");
  Wait(1.9);
  EXPECT_EQ(PopUpText(), "Rare Chest");
  Wait(2);
  EXPECT_THAT(PopUpText(), EndsWith(" x3"));
  Wait(0.3);
  EXPECT_FALSE(Visible(kPopUp));
  EXPECT_FALSE(Interactable(kSelect));
}

TEST_F(ExpeditionsTest, ATileShowsOnlyWhatWasNotLeftToChance) {
  // The durations are written in the game's language, so the game comes first.
  StartUnlocked();
  // Each expectation lists the sprites and texts of the tile in tree order, parted by spaces. A
  // reward with a roll must not give away its amount, and a gold reward without one is shown as a
  // length of time.
  const std::pair<Reward, std::string> kCases[] = {
      {{0, RewardType::Gold, 7200}, "UI_Icon_Cu02 " + GameTools::TimeToString(7200)},
      {{0, RewardType::Diamond, 20}, "UI_Icon_Cu01 x20"},
      {{2002, RewardType::Box, 2}, "UI_ICON_bx2 Chest x2"},
      {{4005, RewardType::ScienceCoin, 2}, "research_coin_3"},
      {{3001, RewardType::StrengthenItem, 1}, "booster_x2_short " + GameTools::TimeToString(kHour)},
      {{0, RewardType::Diamond, 20, Roll::RoundHalf}, "UI_Icon_Dollar01 expedition_unknown"},
      {{2002, RewardType::Box, 1, Roll::RoundHalf}, "UI_ICON_bx1 expedition_unknown"},
      {{4005, RewardType::ScienceCoin, 1, Roll::RoundHalf}, "ScienceCoinIcon expedition_unknown"},
      {{3001, RewardType::StrengthenItem, 1, Roll::RoundHalf},
       "UI_Icon_daoju01_b expedition_unknown"},
      {{0, RewardType::Gold, 600, Roll::Round}, "expedition_unknown"},
  };
  // A default reward is enough here, since the trip is needed just for its tile, which every case
  // fills anew.
  SetOff({Reward()});
  const std::string tile = kCard + "GroupReward/ExploreRewardItem";
  // One tile serves all the cases, so whatever a case fails to clear shows up in the next one.
  for (const auto& [reward, expected] : kCases) {
    Game().Find(tile)->At<ExploreRewardItem>().OnRefreshItem(reward);
    std::string shown;
    for (const driver::NodeInfo& node : Game().Tree(tile)) {
      if (node.path == tile) continue;
      // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps to
      // 0, so the whole name is kept.
      if (node.sprite) shown += ' ' + node.sprite->substr(node.sprite->rfind('/') + 1);
      if (node.text) shown += ' ' + *node.text;
    }
    EXPECT_EQ(shown, ' ' + expected);
  }
}

TEST_F(ExpeditionsTest, AVideoThatPaysOutWithNoTripRunningDoesNothing) {
  StartUnlocked();
  Press(kSelect);
  const std::vector<std::string> before = Offers();
  // The event is raised directly, as if a video had ended, while there is no trip whose time it
  // could shorten.
  Raise(EventNameList::OnViewVideoCallBack, {VOQPoints::ADTrigger::Explore, {}});
  EXPECT_EQ(Offers(), before);
  EXPECT_EQ(Plane(), "animation4");
}

}  // namespace
}  // namespace deepworks::test

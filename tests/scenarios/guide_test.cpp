// The guide's steps, and the tutorial as players of different tempers go through it.
#include "framework/guide.h"

#include <algorithm>
#include <set>

#include "driver/guide_follower.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/mining_area.h"
#include "scenarios/scenario.h"
#include "screens/main/guide/guide_finger.h"
#include "screens/main/guide/guide_manager.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// A limit in game time, so that a pointer that leads nowhere fails the test and does not hang it.
constexpr double kTutorialSeconds = 600;
// How long a player who strays is left alone, and a little more.
constexpr double kPatienceSeconds = 3.2;

const std::string kTop = "MainView/Scroll View/Viewport/Content/GroupTop/";
// Without an index the path means the first row, so this is the first layer. MineItem[11] is the
// twelfth.
const std::string kRow = "MainView/Scroll View/Viewport/Content/GroupMine/MineItem/";

bool IsDone(Guide step) { return Guides().CheckGuidePlay(step); }

// The tutorial's goal is two separate marks that can come in either order, so both are asked for.
bool HasLearntTheBasics() {
  return PlayerPrefsTools::GetBool(GuideGameState::IsHaveThreeNowAdmin()) &&
         PlayerPrefsTools::GetBool(GuideGameState::GetOpenMinerLayerKey(2));
}

class GuideTest : public Scenario {
 protected:
  // An empty string means that no control is pointed at.
  std::string Pointed() { return driver::PointedPath(Game()).value_or(""); }

  void FollowUntil(const std::function<bool()>& done) {
    driver::FollowPointer(Game(), done, kTutorialSeconds);
  }
  // Compares the end of the path, so a button's name is enough wherever it stands in the tree.
  void FollowUntilPointed(std::string_view name) {
    FollowUntil([&] { return Pointed().ends_with(name); });
  }

  std::size_t CountPointers() { return Game().Find("")->Collect<GuideFinger>().size(); }

  // A game in which nothing is left to remind of, and no step has been completed.
  void StartUntaught() {
    Start({.sites = {{.layers = 4, .level = 10, .managers = true}}, .guide_done = false});
    Wait(1);
    // Closing with false ends the step without marking it as completed.
    Guides().CloseGuide(Guide::kOpenFirstLayer, false);
    // Reading the calls also empties the log, so later checks see just what comes after this.
    Game().Calls();
  }
};

TEST_F(GuideTest, ThePointerAloneLeadsToThreeManagersAndTheSecondLayer) {
  Start();
  FollowUntil([] { return PlayerPrefsTools::GetBool(GuideGameState::IsMinerLevelTen()); });
  // The player has what the step asked for, so the pointer must lead out of the level-up screen.
  EXPECT_EQ(Pointed(), "LevelUpView/GroupBackGround/btnClose") << "the long wait is spent outside";
  FollowUntil(HasLearntTheBasics);
  for (const int step : {1, 2, 3, 4, 5, 6, 15, 16, 17, 22, 23, 24, 25, 26, 27}) {
    EXPECT_TRUE(IsDone(static_cast<Guide>(step))) << "step " << step;
  }
  for (int mark = 1; mark <= 16; ++mark) {
    EXPECT_TRUE(Game().Get("New_" + std::to_string(mark))) << "funnel mark " << mark;
  }
  FollowUntilPointed("btnShop");
  // Steps follow each other closely here, and an old hand must not be left beside the new one.
  EXPECT_EQ(CountPointers(), 1);
}

// By the size of the screen.
class PointerSides : public GuideTest, public testing::WithParamInterface<engine::PixelSize> {};

TEST_P(PointerSides, TheHandHidesNoTextOfTheScreenThatItPointsInto) {
  // The size has to be set before Start, which launches the game with these options.
  options.devices.size = GetParam();
  Start();
  std::set<std::string> hiding;
  const auto look = [&] {
    const std::vector<GuideFinger*> fingers = Game().Find("")->Collect<GuideFinger>();
    if (fingers.empty()) return;
    // Beyond the fingertip, which reaches into the control on purpose.
    Rect hand = fingers.front()->HandRect();
    const Rect control = fingers.front()->Target().WorldRect();
    // Cuts the hand down to the part past the control's edge, on whichever side it lies. For a
    // control from 100 to 140 and a hand from 120 to 200, the centres are 120 and 160, so the part
    // from 140 to 200 remains.
    if (hand.Center().y > control.Center().y) {
      hand.min.y = std::max(hand.min.y, control.max.y);
    } else {
      hand.max.y = std::min(hand.max.y, control.min.y);
    }
    // Looks at the labels of the screen that holds the control, so text on other screens does not
    // count.
    const ViewBase* screen = fingers.front()->Target().Enclosing<ViewBase>();
    for (const Label* label : screen->Owner().Collect<Label>(Node::Among::kActive)) {
      const Rect text = Bounds(label->Owner().ToWorld(), label->TextRect());
      if (label->Owner().IsVisible() && !label->Text().empty() && !hand.Intersect(text).IsEmpty()) {
        // A set, because the same sight is met again at every look while the pointer stays where
        // it is.
        hiding.insert(Pointed() + " hides " + label->PlainText());
      }
    }
  };
  // The condition is checked all along the way, so looking from inside it covers every control
  // that the pointer visits.
  FollowUntil([&] {
    look();
    return HasLearntTheBasics() && Pointed().ends_with("btnShop");
  });
  EXPECT_THAT(hiding, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BySize, PointerSides,
                         testing::Values(engine::PixelSize{540, 960},
                                         engine::PixelSize{1080, 2340}));

TEST_F(GuideTest, AndDoesSoWithARestartInTheMiddleOfEveryStep) {
  Start();
  // A control together with the number of steps completed when it was pointed at.
  std::set<std::pair<std::string, int>> interrupted;
  FollowUntil([&] {
    int completed = 0;
    for (int step = 1; step <= 27; ++step)
      completed += GuideManager::instance->CheckGuidePlay(step);
    // The insertion succeeds just the first time for each pair, so the game is not restarted at
    // the same place for ever. A button that returns in a later step comes with a higher count and
    // is interrupted again.
    if (!Pointed().empty() && interrupted.emplace(Pointed(), completed).second) Restart(60);
    return HasLearntTheBasics();
  });
  // Guards against a run that passes because hardly anything was interrupted.
  EXPECT_GT(interrupted.size(), 15);
}

TEST_F(GuideTest, ThePointerWaitsBehindADialogAndThenLeadsOutOfIt) {
  Start();
  FollowUntilPointed("btnWork");
  Tap("MainView/GroupTop/btnSetting");
  EXPECT_EQ(CountPointers(), 0);

  // The pointer leaves the player alone in the dialog for a while, and then shows the way out.
  Wait(kPatienceSeconds);
  EXPECT_EQ(Pointed(), "SettingView/GroupBackGround/picBg/btnClose");
  driver::FollowPointerOnce(Game());
  // The interrupted step goes on with the very button that it pointed at before.
  EXPECT_EQ(Pointed(), kRow + "GroupPoint/btnWork");
}

TEST_F(GuideTest, APlayerWhoIgnoresItIsPickedUpWhereTheyAre) {
  Start();
  FollowUntilPointed("btnLevelUp");
  // Further sales move the step on to a screen that has never been opened.
  for (int round = 0; round < 2; ++round) {
    // The order is that of the goods: the miner digs, the lift carries up and the warehouse sells.
    // Each wait lets one worker finish before the next sets out.
    for (const std::string& button :
         {kRow + "GroupPoint/btnWork", kTop + "GroupElevator/ElevatorItem/btnWork",
          kTop + "GroupWarehouse/btnWork"}) {
      Tap(button);
      Wait(10);
    }
  }
  EXPECT_EQ(Pointed(), kRow + "btnLevelUp");

  // A step that costs too much is put back to one level.
  Tap(kRow + "btnLevelUp");
  Wait(0.3);
  Tap("LevelUpView/GroupBackGround/GroupBottom/GorupLevel/lblLevel_50");
  // Fifty levels cost more than the player has, so the step must first lead back to a choice that
  // can be paid.
  EXPECT_THAT(Pointed(), EndsWith("lblLevel_1"));

  // The hire button of another actor's screen is not the one that the step means.
  FollowUntilPointed("GroupElevator/btnAdmin");
  // Opens the hiring screen from the layer's row, while the step means the lift's.
  Tap(kRow + "GroupAdmin/btnAdmin");
  Wait(kPatienceSeconds);
  EXPECT_EQ(Pointed(), "AdministratorsView/GroupBackGround/btnClose");
}

TEST_F(GuideTest, AnEmptyTripStartsNoLessonForWhatWouldComeOfIt) {
  Start();
  // Before the first layer the porters are hidden, but their way can be tapped, and they walk it.
  Tap(kTop + "GroupWarehouse/btnWork");
  Wait(10);
  // The trip brought no gold, so the lesson on spending it must not begin.
  EXPECT_FALSE(Guides().IsGuideNow(Guide::kLevelUp));
  EXPECT_THAT(Calls("partner"), testing::Not(testing::Contains(HasSubstr("Guide_5"))));

  // A round of work by hand, after which the lift finds nothing more.
  Tap("MainView/Scroll View/Viewport/Content/GroupMine/GroupObs/GroupButton/btnGoldUnlock");
  for (const std::string& button :
       {kRow + "GroupPoint/btnWork", kTop + "GroupElevator/ElevatorItem/btnWork",
        kTop + "GroupWarehouse/btnWork"}) {
    Wait(3);
    Tap(button);
    Wait(12);
  }
  ASSERT_TRUE(IsDone(Guide::kTapStorehouse));
  // Makes sure that the next trip of the lift will be empty. With ore left on the layer, the
  // checks below would prove nothing.
  ASSERT_EQ(GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(1)->CumulativeMine(), 0);
  // Empties the log, so that the last check sees the calls of the empty trip alone.
  Game().Calls();
  Tap(kTop + "GroupElevator/ElevatorItem/btnWork");
  Wait(15);
  EXPECT_FALSE(Guides().IsGuideNow(Guide::kTapStorehouseAgain));
  EXPECT_THAT(Calls("partner"), testing::Not(testing::Contains(HasSubstr("Guide_17"))));
}

TEST_F(GuideTest, AControlOutOfViewIsScrolledToOnlyOnceAfterTheBasics) {
  Start({.sites = {{.layers = 12, .level = 10, .managers = true}}, .guide_done = false});
  const std::string last_row = "MainView/Scroll View/Viewport/Content/GroupMine/MineItem[11]";
  Wait(1);
  Guides().CloseGuide(Guide::kOpenFirstLayer, false);
  // Scrolls to the bottom of twelve layers, which takes the lift's button at the top out of view.
  Game().Reveal(last_row);
  Guides().StartGuide(Guide::kUseLiftSkill, false);
  Step(2);
  // Nothing is pointed at until the list has been scrolled to the control.
  EXPECT_EQ(Pointed(), "");
  Wait(2);
  EXPECT_EQ(Pointed(), kTop + "GroupElevator/btnUseSkill");

  Game().Reveal(last_row);
  Wait(2);
  // Once scrolled away again, the list is left where the player put it and the hand stays hidden.
  EXPECT_EQ(Pointed(), "");
}

TEST_F(GuideTest, AStepWithPartsIsActiveButShowsNothingUntilItIsBegun) {
  StartUntaught();
  Guides().StartGuide(Guide::kCollectExpedition, false);
  Step();
  EXPECT_TRUE(Guides().IsGuideNow(Guide::kCollectExpedition));
  EXPECT_EQ(Pointed(), "");

  // The first call begins the step and the others move it on. Five calls give just three reports,
  // so calls past the last part add nothing.
  for (int call = 0; call < 5; ++call) Guides().StartGuide(Guide::kCollectExpedition, call == 0);
  Step();
  EXPECT_THAT(Pointed(), EndsWith("btnMap"));
  EXPECT_THAT(Calls("partner"), ElementsAre(HasSubstr("Guide_1401,1401"), HasSubstr("Guide_1402"),
                                            HasSubstr("Guide_1403")));

  Guides().CloseGuide(Guide::kCollectExpedition, false);
  Step();
  EXPECT_EQ(CountPointers(), 0);
  EXPECT_FALSE(IsDone(Guide::kCollectExpedition));
  Guides().StartGuide(Guide::kCollectExpedition, true);
  // A step that was closed unfinished begins again with its first part and does not go on from its
  // third.
  EXPECT_THAT(Calls("partner"), ElementsAre(HasSubstr("Guide_1401")));
}

TEST_F(GuideTest, OnlyAnActiveStepIsCompletedAndThenStartsItsFollowUps) {
  StartUntaught();
  // The step was not started, so closing it as completed must neither mark it nor report anything.
  Guides().CloseGuide(Guide::kHireManager, true);
  EXPECT_FALSE(IsDone(Guide::kHireManager));
  EXPECT_THAT(Calls("partner"), IsEmpty());

  Guides().StartGuide(Guide::kHireManager, false);
  Guides().CloseGuide(Guide::kHireManager, true);
  Guides().StartGuide(Guide::kHireLiftManager, false);
  Guides().StartGuide(Guide::kHireManager, true);
  // Three of the four calls start a step, yet exactly two reports may come out, so starting a
  // completed step again adds none.
  EXPECT_THAT(Calls("partner"), ElementsAre(HasSubstr("Guide_25"), HasSubstr("Guide_26")));
  EXPECT_EQ(Game().Get("GuideID_6_"), PreferenceValue(1));

  Guides().StartGuide(Guide::kSelectRoleCard, false);
  Guides().CloseGuide(Guide::kSelectRoleCard, true);
  EXPECT_TRUE(PlayerPrefsTools::GetBool(GuideGameState::CompleteRoleCardGuide));
  // A number without a step counts as completed, so it is also part of the sum over steps 1 to 27
  // in the restart test, where it adds the same 1 each time.
  EXPECT_TRUE(GuideManager::instance->CheckGuidePlay(18)) << "there is no such step";
}

}  // namespace
}  // namespace deepworks::test

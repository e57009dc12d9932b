/*
 * Plays whole scenes of the mine from prepared saves and follows goods from the diggers' boxes
 * through the lift to the storehouse, where they turn into gold. Each scene starts the game with
 * Begin, acts through taps on node paths and lets simulated frames pass, because trips, countdowns
 * and labels move with time. Results are read both from the screen and from the live actors, so a
 * number that is right in the model but stale on the screen also fails. Expected loads and prices
 * come from the game's own formulas and tables. The checks of picture bands at the end are plain
 * function calls and start no game.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/numerical_formula.h"
#include "engine/animation/skeleton.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "production/scene/elevator_item.h"
#include "production/scene/mine_item.h"
#include "scenarios/scenario.h"
#include "services/voq_points.h"

namespace deepworks::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr ActorType kDiggers = ActorType::MiningArea;

// The strings are built in the order of their definitions, so kContent must stay above the paths
// that begin with it.
const std::string kContent = "MainView/Scroll View/Viewport/Content/";
const std::string kLift = kContent + "GroupTop/GroupElevator/";
const std::string kStore = kContent + "GroupTop/GroupWarehouse/";
const std::string kPorter = kContent + "GroupTop/GroupWarehouseItem/WarehouseItem";
const std::string kLocked = kContent + "GroupMine/GroupObs/";
const std::string kOpenForGold = kLocked + "GroupButton/btnGoldUnlock";
const std::string kCountdown = kLocked + "GroupTime/picTimeSliderBg/";

// Layers count from 1 and the nodes from 0, so layer 1 is MineItem[0]. The path ends in a slash,
// ready for a child's name.
std::string Row(int layer) { return fmt::format("{}GroupMine/MineItem[{}]/", kContent, layer - 1); }

// These look the actor up at the moment of the call, so a test can use them on both sides of a
// restart without holding a reference across it.
Miner& LayerAt(int layer) { return *GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(layer); }
ElevatorWorker& Lift() { return *GameTools::GetNowActor<ElevatorWorker>(); }
Hauler& Store() { return *GameTools::GetNowActor<WarehouseWorker>(); }
// Reads the present level of layer 1, so call it after a change of level, and only for goods dug
// on that layer.
double DiggerLoad() { return NumericalFormula::GetWorkerAbility(kDiggers, 1, LayerAt(1).Level()); }
// Holds for a lift at level 1, which a test that compares with it must keep.
double CabinSize() { return NumericalFormula::GetWorkerAbility(ElevatorWorker::kType, 1, 1); }

const MineLayerInfoDataItem& PricesOf(int layer) {
  return *GetDataModule<MineLayerInfoDataModule>()->GetDataByLayer(layer);
}

// The defaults fit the lift and the storehouse as well as the diggers of layer 1; for another
// layer the number has to be passed.
Administrators& Hire(Actor& actor, int layer = 1, int row = 0) {
  return *actor.AddAdministrators(0, false, layer,
                                  GetDataModule<AdministratorsDataModule>()->GetDataByID(row));
}

class Production : public Scenario {
 protected:
  // Fails after a minute.
  void WaitUntil(const std::function<bool()>& condition) {
    // The condition is tested before each step, so one that already holds uses no frame. 3600
    // frames are a minute at 60 a second.
    for (int frame = 0; frame < 3600 && !condition(); ++frame) Step();
    // A failed ASSERT leaves just this helper. The calling test is marked as failed but runs on.
    ASSERT_TRUE(condition());
  }
  // Each waits for any scrolling that the main screen has begun by itself.
  void Begin(const SavedGame& saved) {
    Start(saved);
    Wait(1);
  }
  // The pause lets the screen react to the tap. It counts towards any time measured afterwards.
  void Press(const std::string& button) {
    Tap(button);
    Wait(0.6);
  }
  // Adds up the visible arrows and doesn't check which they are: the first and third alone would
  // also give 2.
  int Arrows(const std::string& owner) {
    int count = 0;
    for (int n = 1; n <= 3; ++n) {
      count += Visible(fmt::format("{}btnLevelUp/GroupArrow/picArrow{}", owner, n));
    }
    return count;
  }
  std::string SkinOf(const std::string& worker) {
    return Game().Find(worker)->First<Skeleton>().SkinName();
  }
};

// Records the steps that are started, and completes those that are closed while active.
struct GuideLog : GuidePort {
  void StartGuide(Guide step, bool) override {
    if (!CheckGuidePlay(step) && !IsGuideNow(step)) started.push_back(step);
  }
  void CloseGuide(Guide step, bool) override {
    // Closing a step that was not started, or closing it twice, leaves no trace, so such a call
    // can't block a later start.
    if (IsGuideNow(step)) completed.push_back(step);
  }
  bool CheckGuidePlay(Guide step) const override { return std::ranges::count(completed, step); }
  bool IsGuideNow(Guide step) const override {
    return std::ranges::count(started, step) && !CheckGuidePlay(step);
  }

  std::vector<Guide> started;
  std::vector<Guide> completed;
};

TEST_F(Production, ANewPlayerOpensALayerAndTapsTheFirstGoodsThroughToGold) {
  Begin({.sites = {{.layers = 0}}});
  // Installed after the start, so that the log holds what the taps below set off.
  const GuideLog& guide = Port<GuidePort>::Install<GuideLog>();
  Press(kOpenForGold);
  // The gold of a new player is exactly the price of the first layer, so nothing is left over.
  EXPECT_EQ(Player().Gold(), 0);
  EXPECT_FALSE(Visible(kOpenForGold));

  for (int round = 1; round <= 2; ++round) {
    // The lift appears once the first goods are dug, and the porter, below, once the first goods
    // are lifted. The second round finds both already there.
    EXPECT_EQ(Visible(kLift + "ElevatorItem"), round > 1);
    Press(Row(1) + "GroupPoint/btnWork");
    EXPECT_FALSE(Visible(Row(1) + "GroupPoint/WorkerItem/Figure/PicLight"));
    // A second each way and four of digging, and then it stops.
    Wait(5.3);
    // The tap has waited 0.6 seconds, so this is 5.9 seconds into a trip of six: the load isn't in
    // the box yet.
    EXPECT_EQ(LayerAt(1).CumulativeMine(), 0);
    Wait(8);
    // By now 13.9 seconds have passed, enough for two trips. A digger that went on without a
    // manager would show 20.
    EXPECT_EQ(Text(Row(1) + "GroupCumulativeMine/lblGoldValue"), "10");
    EXPECT_TRUE(Visible(Row(1) + "GroupPoint/WorkerItem/Figure/PicLight"));

    EXPECT_EQ(Visible(kPorter), round > 1);
    Press(kLift + "ElevatorItem/btnWork");
    WaitUntil([&] { return Text(kLift + "lblGoldValue") == "10"; });
    EXPECT_EQ(LayerAt(1).CumulativeMine(), 0);

    Press(kStore + "btnWork");
    WaitUntil([&] { return Visible(kStore + "lblGoldValueTweeen"); });
    // The 10 units dug are paid at a multiple of 2. The gold is therefore 20 after the first round
    // and 40 after the second.
    EXPECT_EQ(Text(kStore + "lblGoldValueTweeen"), "20");
    EXPECT_EQ(Player().Gold(), 20 * round);
  }
  Wait(2);
  EXPECT_FALSE(Visible(kStore + "lblGoldValueTweeen"));

  using enum Guide;
  // The order matters as well as the steps: a step that came early, late or not at all breaks the
  // match.
  EXPECT_THAT(guide.started,
              ElementsAre(kTapLift, kTapStorehouse, kLevelUp, kTapLiftAgain, kTapStorehouseAgain));
  for (const char* mark : {"New_1", "New_3", "New_4", "New_7", "New_8"}) {
    EXPECT_TRUE(Game().Get(mark)) << mark;
  }
}

TEST_F(Production, GoodsAreConservedThroughKillsAndRestartsInMidTrip) {
  constexpr double kStock = 700;
  // The clock goes back by more than loading takes, so that every start pays the same.
  constexpr int kNoTimeAway = -10;
  Begin({.sites = {{.layers = 3, .lift_level = 30, .storehouse_level = 20}},
         .gold = 0,
         .seconds_away = kNoTimeAway,
         .adjust = [] {
           // The diggers get no manager, so nothing new is dug and the stock of 3 * 700 is all
           // there is to deliver.
           for (int layer = 1; layer <= 3; ++layer) LayerAt(layer).SetCumulativeMine(kStock);
           Hire(Lift());
           Hire(Store());
         }});
  // The save holds no gold, so what is there now is the payment for one start. Read it before the
  // first delivery, or that would be counted four times below.
  const double welcome = Player().Gold();

  // The first restart comes while the cabin is loaded. The label must then show the load that was
  // restored.
  WaitUntil([] { return Lift().NowLoadVlaue() > 0; });
  Restart(kNoTimeAway);
  EXPECT_EQ(Text(kLift + "ElevatorItem/lblGoldValue"),
            GameTools::GoldToString(Lift().NowLoadVlaue()));
  // The other two restarts catch the porter with its box on the way, once after an orderly end and
  // once after a kill.
  for (const bool killed : {false, true}) {
    WaitUntil([&] { return Visible(kPorter + "/Figure/picBoxImage"); });
    Wait(1.1);
    if (killed) Kill();
    Restart(kNoTimeAway);
  }

  // The game has started four times: in Begin, after the lift's load and twice in the loop. With a
  // multiple of 2, this is 4200 plus four payments.
  const double worth = 3 * kStock * Player().AllMultiple() + 4 * welcome;
  for (int second = 0; second < 300 && Player().Gold() < worth; ++second) Wait(1);
  // The loop ends as soon as the gold suffices. Goods that were counted twice would arrive later,
  // and these seconds give them time to show.
  Wait(20);
  EXPECT_NEAR(Player().Gold(), worth, 1e-6);
}

TEST_F(Production, TheLiftTakesWhatFitsAndLeavesWhatIsDugMeanwhile) {
  Begin({.sites = {{.layers = 3}}});
  const double size = CabinSize();
  // For a cabin of 100, layer 1 offers 50 and layer 2 offers 200. The lift takes 50 from each and
  // is full before layer 3, which keeps its 7.
  LayerAt(1).SetCumulativeMine(size / 2);
  LayerAt(2).SetCumulativeMine(size * 2);
  LayerAt(3).SetCumulativeMine(7);

  Tap(kLift + "ElevatorItem/btnWork");
  // The effect shows that loading at layer 1 has begun. Only goods added from here on count as dug
  // meanwhile; added earlier, the 5 would simply be loaded.
  WaitUntil([&] { return Visible(Row(1) + "GroupCumulativeMine/picBox/EF_SG_01"); });
  LayerAt(1).SetCumulativeMine(size / 2 + 5);
  WaitUntil([] { return Lift().CumulativeLoadValue() > 0; });
  // Without a manager the lift must stay up after its trip. A second one would change all four
  // amounts below.
  Wait(10);
  EXPECT_EQ(Lift().CumulativeLoadValue(), size);
  EXPECT_EQ(LayerAt(1).CumulativeMine(), 5);
  EXPECT_EQ(LayerAt(2).CumulativeMine(), size * 1.5);
  EXPECT_EQ(LayerAt(3).CumulativeMine(), 7);

  // A cabin that holds more than it can, as after a skill, hands the excess back.
  Lift().SetNowLoadVlaue(size + 3);
  Tap(kLift + "ElevatorItem/btnWork");
  WaitUntil([&] { return Lift().CumulativeLoadValue() > size; });
  // Nobody has emptied the lift's box since the first trip, so the second full cabin is added to
  // it.
  EXPECT_EQ(Lift().CumulativeLoadValue(), size * 2);
  // The 5 that were left plus the 3 handed back.
  EXPECT_EQ(LayerAt(1).CumulativeMine(), 8);
}

TEST_F(Production, AManagerKeepsUndrawnDiggersWorkingAndADismissalLetsThemFinish) {
  Begin({.sites = {{.layers = 2, .level = 10}}});
  Actor& diggers = *GameTools::GetNowActor(kDiggers);
  // The button's background marks a post without a manager and has to go when one is hired.
  EXPECT_TRUE(Visible(Row(1) + "GroupAdmin/btnAdmin/btnAdminbg"));
  const Administrators& manager = Hire(diggers);
  EXPECT_FALSE(Visible(Row(1) + "GroupAdmin/btnAdmin/btnAdminbg"));

  // Tells the row that it is out of view. Its figures disappear, but the digging must not depend
  // on them.
  Game().Find(Row(1) + "..")->At<MineItem>("MineItem").OnRender(false);
  EXPECT_FALSE(Visible(Row(1) + "GroupPoint/WorkerItem/Figure"));
  Wait(14);
  // In 14 seconds two diggers each complete two trips of six seconds, which makes four loads.
  EXPECT_EQ(LayerAt(1).CumulativeMine(), 4 * DiggerLoad());

  diggers.RemoveAdministrators(&manager, false);
  Wait(14);
  // Both diggers were on their third trip at the dismissal. They bring in those two loads and then
  // stop, although there was time for more.
  EXPECT_EQ(LayerAt(1).CumulativeMine(), 6 * DiggerLoad());
  // The manager was hired for layer 1, so layer 2 stays idle.
  EXPECT_EQ(LayerAt(2).CumulativeMine(), 0);
}

TEST_F(Production, NewDiggersGetALaneEvenWhenToldToWorkFirst) {
  Begin({.sites = {{.layers = 2, .level = 9}}});
  EXPECT_THAT(SpriteOf(Row(1) + "GroupCumulativeMine/picBox"), HasSubstr("XIANGZ01"));
  LayerAt(1).SetLevel(200);
  // As an earlier tap does that is still going down the crew. The newest is drawn first, behind.
  const std::string newest = Row(1) + "GroupPoint/WorkerItem[0]";
  // Puts one digger to work before the tap reaches it, while it is still new to the layer.
  Game().Find(newest)->At<WorkerItem>().SetIsWorker(true);
  Tap(Row(1) + "GroupPoint/btnWork");
  Wait(12);

  // One load from each of the five diggers. The one that was told to work first must neither dig
  // twice nor be left out.
  EXPECT_EQ(LayerAt(1).CumulativeMine(), 5 * DiggerLoad());
  EXPECT_EQ(Text(Row(1) + "btnLevelUp/lbllevel"), "200");
  EXPECT_THAT(SpriteOf(Row(1) + "GroupCumulativeMine/picBox"), HasSubstr("XIANGZ06"));
  // Lanes lie 10 apart, so the fifth digger belongs 40 to the side of the start. Without a lane it
  // would stand on the start point itself.
  EXPECT_EQ(Game().Find(newest)->LocalPosition(),
            Game().Find(Row(1) + "GroupPoint/StartPoint")->LocalPosition() + Vec2(40, 0));
}

TEST_F(Production, EachOfFiveDiggersWalksToItsOwnSpotAtTheFace) {
  Begin({.sites = {{.layers = 1, .level = 200}}});
  Wait(1);
  Tap(Row(1) + "GroupPoint/btnWork");
  const float face = Game().Find(Row(1) + "GroupPoint/MinePoint")->LocalPosition().x;
  // Starts far below any real position, so that the first frame already replaces it.
  std::vector<float> farthest(5, -1e9F);
  // Twelve seconds leave room for a whole trip even for those that set off last.
  for (int frame = 0; frame < 12 * 60; ++frame) {
    Step();
    for (int index = 0; index < 5; ++index) {
      const Node* digger = Game().Find(fmt::format("{}GroupPoint/WorkerItem[{}]", Row(1), index));
      farthest[index] = std::max(farthest[index], digger->LocalPosition().x - face);
    }
  }
  // Which digger takes which spot is left open. What counts is that the five spots differ and lie
  // 10 apart.
  std::ranges::sort(farthest);
  EXPECT_THAT(farthest, ElementsAre(0, 10, 20, 30, 40));
}

TEST_F(Production, ArrowsCountTheLevelsThatGoldAffords) {
  Begin({.sites = {{.layers = 2}}});
  for (const auto& [owner, actor] : {std::pair(Row(1), kDiggers), {kLift, ElevatorWorker::kType}}) {
    int arrows = 0;
    // The three arrows stand for 1, 10 and 50 levels. Just below a price the count stays as it
    // was, and at the exact price it rises by one: 0, 1, 1, 2, 2, 3.
    for (const int levels : {1, 10, 50}) {
      const double price = NumericalFormula::GetLevelUpSpend(1, 1 + levels, actor);
      for (const double gold : {price * 0.99, price}) {
        Player().SetGold(gold);
        Wait(0.5);
        EXPECT_EQ(Arrows(owner), gold < price ? arrows : ++arrows) << owner << levels;
      }
    }
  }
  // At the highest level there is nothing left to buy, so no amount of gold may show an arrow.
  Lift().SetLevel(Lift().DataTemp()->MaxLevel);
  Player().SetGold(1e300);
  EXPECT_EQ(Arrows(kLift), 0);
}

TEST_F(Production, ASkillRunsAndRestsAndAVideoStartsItAgain) {
  Begin({.sites = {{.layers = 5, .managers = true}}});
  struct Post {
    std::string path;
    Administrators* manager;
    bool has_video;
  };
  // The posts are the lift, the storehouse and two layers. A video is offered for layer 5 but not
  // for layer 4, so both ways out of the rest are covered.
  for (const auto& [path, manager, has_video] :
       {Post{kLift, Lift().NowWorkAdmin(), true}, Post{kStore, Store().NowWorkAdmin(), true},
        Post{Row(4) + "GroupAdmin/", LayerAt(4).NowWorkAdmin(), false},
        Post{Row(5) + "GroupAdmin/", LayerAt(5).NowWorkAdmin(), true}}) {
    SCOPED_TRACE(path);
    Tap(path + "btnUseSkill");
    EXPECT_TRUE(manager->IsUseSkill());
    EXPECT_TRUE(Visible(path + "objAdminEffect"));
    EXPECT_FALSE(Visible(path + "btnUseSkill"));

    // Cuts the skill down to its last second, so that the wait takes it into its rest.
    manager->SetSkillTime(1);
    Wait(2);
    EXPECT_FALSE(Visible(path + "objAdminEffect"));
    EXPECT_EQ(Text(path + "lblSkillTime"), GameTools::TimeToString(manager->SkillCD()));
    ASSERT_EQ(Visible(path + "btnVideo"), has_video);
    if (has_video) {
      // The video ends the rest at once and the skill runs again. Without one, the rest has to run
      // out before the button returns.
      Press(path + "btnVideo");
      EXPECT_TRUE(manager->IsUseSkill());
      EXPECT_FALSE(Visible(path + "btnVideo"));
    } else {
      manager->SetSkillCD(1);
      Wait(2);
      EXPECT_TRUE(Visible(path + "btnUseSkill"));
      EXPECT_FALSE(Visible(path + "lblSkillTime"));
    }
  }
}

TEST_F(Production, TheStripShowsTheBoostersAndTheFirstOfThemToEnd) {
  Begin({});
  const std::string holder = kStore + "GroupStrengthenItem";
  const std::string strip = holder + "/";
  EXPECT_EQ(Text(strip + "lblAllMultiple"), "x2");
  // The usual multiple of 2 is no reason to show the strip.
  EXPECT_FALSE(Visible(holder));

  // The video boost adds to the total, but is none of the boosters.
  Player().SetDoubleIncomeTime(94);
  Wait(1);
  EXPECT_TRUE(Visible(holder));
  EXPECT_EQ(Text(strip + "lblAllMultiple"), "x4");
  EXPECT_FALSE(Visible(strip + "picBg"));
  EXPECT_FALSE(Visible(strip + "picItem1"));
  EXPECT_FALSE(Visible(strip + "picBg2"));

  // This is the player's own map, so each write below changes the running game.
  auto& running = Player().DicUseStrengthenItem;
  running[4] = GameTools::kEndless;
  // An entry with no time left is not running and must not take up an icon.
  running[50] = 0;
  Wait(1);
  EXPECT_TRUE(Visible(strip + "picItem1"));
  EXPECT_FALSE(Visible(strip + "picItem2"));
  // An endless booster has no end to count down to, so the time stays hidden.
  EXPECT_FALSE(Visible(strip + "picBg2"));

  running[2] = 480;
  running[10] = 51;
  Wait(1);
  // Three boosters run now: 4, 2 and 10. Of the two that end, 10 is first, with 51 seconds less
  // the one just waited.
  EXPECT_EQ(Game().Find(strip + "picBg")->Size(), Vec2(88, 150));
  EXPECT_EQ(Text(strip + "picBg2/lblTime"), GameTools::TimeToString(50));

  // Now 2 ends before 10, and 50 makes a fourth icon, for which the background grows from 150 to
  // 170.
  running[10] = 900;
  running[50] = GameTools::kEndless;
  Wait(1);
  EXPECT_EQ(Game().Find(strip + "picBg")->Size(), Vec2(88, 170));
  std::set<std::string> icons;
  for (int icon = 1; icon <= 4; ++icon)
    icons.insert(SpriteOf(fmt::format("{}picItem{}", strip, icon)));
  // A set drops repeats, so a size of 4 means four different pictures.
  EXPECT_EQ(icons.size(), 4);
  EXPECT_THAT(icons, testing::Each(testing::Not(HasSubstr("menu_double"))));
  EXPECT_EQ(Text(strip + "picBg2/lblTime"), GameTools::TimeToString(running[2]));
}

TEST_F(Production, EachWorkerWearsItsOwnActorsCard) {
  Begin({});
  Player().AddRoleCard(1013, 100);
  Player().OnSelectRoleCard(ElevatorWorker::kType, GradeType::Normal, 1013);
  // The restart in the loop's step comes between the passes, so the second one checks the choice
  // as it was loaded.
  for (int start = 0; start < 2; ++start, Restart()) {
    EXPECT_EQ(SkinOf(kLift + "ElevatorItem"), "lift_3a");
    EXPECT_EQ(SkinOf(kPorter), "porter_1");
    EXPECT_EQ(SkinOf(Row(1) + "GroupPoint/WorkerItem"), "digger_1");
  }
}

class Obstacle : public Production {
 protected:
  // The first closed layer is the given one, and its clearing has that many seconds to go.
  void BeginClearing(int layer, int seconds, int diamonds = 0) {
    Begin({.sites = {{.layers = layer - 1}}, .gold = 1e30, .diamonds = diamonds});
    Press(kLocked + "GroupTime/picRemoveObj/btnRemoveObs");
    // Set after the press, because it is the press that starts the countdown.
    LayerAt(layer).SetUnLockTime(seconds);
  }
};

TEST_F(Obstacle, GoesThroughItsStatesByTimeAndTheSixthLayerIsCheapOnce) {
  const std::string clear = kLocked + "GroupTime/picRemoveObj/btnRemoveObs";
  Begin({.sites = {{.layers = 5}}, .gold = 1});
  EXPECT_FALSE(Interactable(clear));
  // Gold is set to the exact price here and for the opening below, so a remainder of 0 proves what
  // was charged.
  Player().SetGold(PricesOf(6).RemoveObstaclesSpend(1));
  Press(clear);
  EXPECT_EQ(Player().Gold(), 0);
  EXPECT_THAT(Overflowing(kLocked + "GroupTime"), IsEmpty());

  // Time away counts towards the clearing. About ten seconds remain, so the countdown is still
  // visible and then runs out.
  Restart(PricesOf(6).Data.RemoveObstaclesTime - 10);
  EXPECT_TRUE(Visible(kCountdown + "sldTime"));
  Wait(10);
  Press(kLocked + "GroupTime/picUnlockBg");

  // The first opening of layer 6 costs the table's price divided by 2.5. The key checked below
  // records that this has been used.
  const double price = PricesOf(6).UnlockSpend(1) / 2.5;
  EXPECT_EQ(Text(kOpenForGold + "/lblGoldValue"), GameTools::GoldToString(price));
  EXPECT_FALSE(Interactable(kOpenForGold));
  Player().SetGold(price);
  Press(kOpenForGold);
  EXPECT_EQ(Player().Gold(), 0);
  EXPECT_TRUE(Visible(Row(6) + "btnLevelUp"));
  EXPECT_TRUE(Visible(kContent + "GroupMine/ObjEffect"));
  EXPECT_EQ(Game().Find(kContent + "GroupMine/ObjEffect")->AnchoredPosition().y, -1530)
      << "over the opened layer, not the next";
  EXPECT_TRUE(PlayerPrefsTools::HasKey(PlayerPrefsTools::FirstUnlockSixLayer));
  EXPECT_THAT(Calls("audio"), Contains(HasSubstr("OpenLayer")));
}

TEST_F(Obstacle, CostsADiamondForEachWholeMinuteLeft) {
  // 179 seconds hold two whole minutes, so one diamond is too few and three leave one. Rounding up
  // would charge all three.
  BeginClearing(5, 179, /*diamonds=*/1);
  Tap(kCountdown + "btnDiamond");
  EXPECT_EQ(LayerAt(5).MineLockType(), MineLockType::OnTime);
  EXPECT_EQ(Player().Diamond(), 1);

  Player().SetDiamond(3);
  Press(kCountdown + "btnDiamond");
  EXPECT_EQ(LayerAt(5).MineLockType(), MineLockType::OnTimeEnd);
  EXPECT_EQ(Player().Diamond(), 1);
}

TEST_F(Obstacle, LosesHalfAnHourToEachVideo) {
  BeginClearing(5, 3000);
  Press(kCountdown + "btnVideo");
  // 3000 less the 1800 of a video. The tolerance covers the seconds that pass during the taps.
  EXPECT_NEAR(LayerAt(5).UnLockTime(), 1200, 3);
  Press(kCountdown + "btnVideo");
  // The second video takes off more than is left, which ends the countdown instead of making it
  // negative.
  EXPECT_EQ(LayerAt(5).MineLockType(), MineLockType::OnTimeEnd);
}

TEST_F(Obstacle, IgnoresAVideoThatPaysOutAfterItsCountdown) {
  // Raises the event that a finished video for this purpose would raise, without a video being
  // shown.
  const auto pay_out = [&] {
    Raise(EventNameList::OnViewVideoCallBack, {VOQPoints::ADTrigger::UnlockMineLayer});
    Wait(0.6);
  };
  BeginClearing(5, 1);
  Wait(1);
  Press(kLocked + "GroupTime/picUnlockBg");
  pay_out();
  EXPECT_EQ(LayerAt(5).MineLockType(), MineLockType::RemoveObsComplete);
  Press(kOpenForGold);
  pay_out();
  // With layer 5 open, layer 6 is the first closed one. A late payout must not be applied to it
  // instead.
  EXPECT_EQ(LayerAt(6).MineLockType(), MineLockType::Lock);
}

TEST_F(Obstacle, TheTenthLayerOpensForDiamondsAndBringsTheStarterCards) {
  // Layer 10 starts out already cleared, so that the buttons for opening it are there at once.
  Begin({.sites = {{.layers = 9}},
         .adjust = [] { LayerAt(10).SetMineLockType(MineLockType::RemoveObsComplete); }});
  Player().SetDiamond(PricesOf(10).Data.UnlockDiamond + 1);
  Press(kLocked + "GroupButton/btnDiamondUnlock");
  EXPECT_EQ(Player().Diamond(), 1);
  EXPECT_TRUE(LayerAt(10).IsOpen());
  // One selected card for each type of actor.
  EXPECT_EQ(Player().DicNowSelectCard.size(), kActorTypes.size());
  EXPECT_TRUE(PlayerPrefsTools::GetBool(GuideGameState::GetOpenMinerLayerKey(10)));
  EXPECT_TRUE(Game().Get("farm1shaft10"));
}

TEST(ProductionPictures, ChangeAtTheEdgesOfTheirBands) {
  // The levels sit on both sides of a change: 9 is the last of band 1 and 10 the first of band 2,
  // and likewise 599 and 600.
  for (const auto& [level, band] :
       {std::pair(0, 0), {1, 1}, {9, 1}, {10, 2}, {199, 5}, {599, 7}, {600, 8}}) {
    EXPECT_EQ(LevelBandOf(level), band) << level;
  }
  // The limit itself belongs to the lower picture: 0.3 still gives the first, while 0.31 gives the
  // second.
  EXPECT_EQ(CabinPictureOf(0.3), "huilermage1");
  EXPECT_EQ(CabinPictureOf(0.31), "huilermage2");
  EXPECT_EQ(CabinPictureOf(1), "huilermage");
}

}  // namespace
}  // namespace deepworks::test

/*
 * Checks that progress and time survive every kind of leaving: quitting, killing, pausing,
 * reloading, changing site and a full disk. A test typically starts from TwoSites(), changes
 * something, cuts the game off and starts it again from the same data folder. Purchases are judged
 * by gold and level together, and time by what was paid out and by three countdowns that must all
 * have lost the same amount. Kill() keeps what the folder held at that moment, whereas Quit() lets
 * the game save first, so the choice between them decides what a test proves.
 */
#include "data/progress_modules.h"
#include "economy/administrators.h"
#include "economy/numerical_formula.h"
#include "economy/owed_action.h"
#include "framework/guide_game_state.h"
#include "framework/views/load_mask.h"
#include "scenarios/bare_game.h"
#include "support/full_disk.h"

namespace deepworks::test {
namespace {

namespace prefs = PlayerPrefsTools;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Boost = TimeAway::Boost;

constexpr int kHour = 3600;
constexpr int kObstacleSeconds = 10 * kHour;

class SavingTest : public BareGame {
 protected:
  static void StartObstacle() {
    Layer(2).SetMineLockType(MineLockType::OnTime);
    Layer(2).SetUnLockTime(kObstacleSeconds);
  }

  // Playing site 2 of two, with three long countdowns that are stored in three different ways.
  static SavedGame TwoSites(int seconds_away = 0) {
    return {.sites = {{.id = 1, .managers = true}, {.id = 2, .managers = true}},
            .gold = 1000,
            .seconds_away = seconds_away,
            .adjust = [] {
              StartObstacle();
              Player().SetDoubleIncomeTime(5 * kHour);
              Player().DicUseStrengthenItem = {{4, 6 * kHour}};
            }};
  }

  // Each of them has lost that much, give or take the seconds that loading takes.
  static void ExpectCountdownsLost(int seconds) {
    // The remaining times are compared and not the time passed: after an hour away the obstacle
    // stands near 9 hours, the doubled income near 4 and the boost near 5.
    EXPECT_NEAR(Layer(2).UnLockTime(), kObstacleSeconds - seconds, 3);
    EXPECT_NEAR(Player().DoubleIncomeTime(), 5 * kHour - seconds, 3);
    EXPECT_NEAR(Player().DicUseStrengthenItem[4], 6 * kHour - seconds, 3);
  }

  // Adds up the handouts, so an hour that is paid twice shows as 7200 even if it came in two
  // parts.
  int SecondsPaid() const {
    int sum = 0;
    for (const TimeAway& away : paid) sum += away.seconds;
    return sum;
  }

  // Changes the gold and the level separately, so a save that caught one without the other is
  // noticed by ExpectLevelsBought(). After two purchases that expects 800 gold and level 3.
  static void BuyLevel() {
    Player().AddGold(-100);
    Lift().SetLevel(Lift().Level() + 1);
  }
  static void ExpectLevelsBought(int count) {
    EXPECT_EQ(Player().Gold(), 1000 - 100 * count);
    EXPECT_EQ(Lift().Level(), 1 + count);
  }

  void Pause() { Game().GetEngine().SetPaused(true); }
  // Moves the clock without running a frame, so the game has no chance to notice the time by
  // itself.
  void PassOnTheClock(int seconds) {
    Game().Devices().clock.Advance(std::chrono::seconds(seconds));
  }
};

TEST_F(SavingTest, ARichGameRoundTripsUnchanged) {
  SavedGame rich = LateGame();
  // The capture copies the old function before the assignment replaces it; calling rich.adjust
  // from inside would call this lambda itself.
  rich.adjust = [collect = rich.adjust] {
    collect();
    // Too large for a float, so the value survives only if it is stored with the range of a
    // double.
    Layer(7).SetCumulativeMine(1.25e40);
    Layer(7).NowWorkAdmin()->OnUseSkill();
    Lift().AdminAt(1)->SetSkillCD(77);
    Player().OnSelectRoleCard(ActorType::MiningArea, GradeType::Normal, 1002);
    Player().GetScienceCoinDataByID(101)->SetLevel(1);
    Player().StartExplore(Player().OnObtainSelectExploreList().back());
    Player().DicUseStrengthenItem = {{4, 500}, {2, GameTools::kEndless}};
    Player().SetDoubleIncomeTime(900);
    Player().ListDailyRewardDay = {1, 2, 3};
  };
  Prepare(rich);
  Launch();
  const auto before = Game().Devices().preference_file.Load();
  // Loading takes less than a second, so no time passes in this.
  FinishLoading();
  // Whatever is not written again from memory would be missed.
  for (const char* key : {prefs::MineData, prefs::MainlandData, prefs::PlayerInfo_ListRoleCard,
                          prefs::PlayerInfo_UseStrengthenItem, prefs::ListScienceCoinData,
                          prefs::ScienceCoinAttribute, prefs::SelectExploreListData,
                          prefs::ListDailyRewardDay, prefs::PlayerInfo_BoxItem}) {
    // An entry that was empty from the start would prove nothing when it is compared at the end.
    ASSERT_NE(prefs::GetString(key), "") << key;
    prefs::SetData(key, "");
  }
  // Launching quits the running game first, and that quit must write the blanked entries again
  // from memory.
  Launch();

  for (const auto& [key, value] : before) EXPECT_TRUE(Game().Get(key) == value) << key;
}

TEST_F(SavingTest, APurchaseSurvivesEveryWayOfLeaving) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"quit", [&] { Quit(); }},
      {"tick", [&] { Wait(1); }},
      {"pause", [&] { Pause(); }},
      {"focus", [&] { Game().GetEngine().SetFocused(false); }},
      {"reload", [&] { Manager().LoadGame(); }},
      {"checkpoint", [&] { EXPECT_TRUE(Manager().Checkpoint()); }},
  };
  Start(TwoSites());
  for (int bought = 0; const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    BuyLevel();
    leave();
    // Throws away whatever the way of leaving did not put on the disk. The purchases add up over
    // the loop, so the first ends at 900 gold and level 2.
    Kill();
    Start();
    ExpectLevelsBought(++bought);
  }
}

TEST_F(SavingTest, AKillLosesThePriceWithThePurchaseAndPaysNoTimeThatWasPlayed) {
  Start(TwoSites());
  Wait(30);
  BuyLevel();
  Kill();
  Restart(100);
  ExpectLevelsBought(0);
  // The 30 seconds of play before the kill are not an absence: 100 seconds are paid and not 130.
  EXPECT_NEAR(paid.back().seconds, 100, 1);
}

TEST_F(SavingTest, AnAbsenceIsHandedOutOnceWithWhatTheBoostsHadLeftBeforeIt) {
  Start({.seconds_away = kHour, .adjust = [] {
           Player().SetDoubleIncomeTime(100);
           Player().DicUseStrengthenItem = {
               {2, 500}, {4, 2 * kHour}, {10, GameTools::kEndless}, {50, 0}};
         }});
  EXPECT_EQ(paid.back().seconds, kHour);
  // The boosts are listed with what they had left before the absence. The endless and the spent
  // one are left out, and the doubled income is added last as a boost of 2.
  EXPECT_THAT(paid.back().boosts, ElementsAre(Boost{2, 500}, Boost{4, 2 * kHour}, Boost{2, 100}));
  EXPECT_EQ(Manager().TakeTimeAway().seconds, 0);

  Away(2 * kHour);
  EXPECT_EQ(paid.back().seconds, 2 * kHour);
  EXPECT_THAT(paid.back().boosts, ElementsAre(Boost{4, kHour}));

  // A clock that was set back counts as no time at all, and not as a negative absence.
  Away(-kHour);
  EXPECT_EQ(paid.back().seconds, 0);
  EXPECT_THAT(paid.back().boosts, IsEmpty());
}

TEST_F(SavingTest, LeavingDuringTheLoadingKeepsTheTimeAway) {
  Prepare(TwoSites(kHour));
  // Both rounds leave ten frames into the loading, when the old absence has not been handed out
  // yet. The checkpoint must refuse to save then, or it would stamp the present time over the hour
  // still owed.
  for (const bool killed : {false, true}) {
    Launch();
    Step(10);
    Game().GetEngine().SetFocused(false);
    EXPECT_FALSE(Manager().Checkpoint());
    Pause();
    killed ? Kill() : Quit();
  }
  Start();
  EXPECT_NEAR(SecondsPaid(), kHour, 1);
  ExpectCountdownsLost(kHour);
}

TEST_F(SavingTest, APauseDuringTheLoadingJoinsTheTimeAway) {
  Prepare(TwoSites(kHour));
  Launch();
  Step(10);
  Away(kHour);
  // Nothing is paid before the loading is done; the two hours then arrive together.
  EXPECT_THAT(paid, IsEmpty());
  FinishLoading();
  EXPECT_EQ(SecondsPaid(), 2 * kHour);
  ExpectCountdownsLost(2 * kHour);
}

TEST_F(SavingTest, LeavingBeforeTheFirstTickCountsTheTimeAwayOnce) {
  Start(TwoSites(kHour));
  Restart();
  EXPECT_NEAR(SecondsPaid(), kHour, 1);
  ExpectCountdownsLost(kHour);
}

TEST_F(SavingTest, AQuitWhilePausedKeepsThePausesStamps) {
  Start(TwoSites());
  Pause();
  PassOnTheClock(kHour);
  // The game is already paused, so losing the focus and quitting must keep the stamps made an hour
  // ago. New ones would make that hour disappear.
  Game().GetEngine().SetFocused(false);
  Restart();
  EXPECT_NEAR(SecondsPaid(), kHour, 1);
  ExpectCountdownsLost(kHour);
}

TEST_F(SavingTest, AChangeOfSiteHoldsWhateverHappensDuringItsFade) {
  Start(TwoSites());
  const std::function<void()> interruptions[] = {
      [&] { Restart(); },
      [&] {
        Kill();
        Start();
      },
      [&] {
        Game().GetEngine().SetFocused(false);
        Away(kHour);
        // A video that reports back during the loading must not reach its receivers; the list of
        // videos is checked at the end.
        Raise(EventNameList::OnViewVideoCallBack, {VOQPoints::ADTrigger{2}, {}});
        Manager().LoadGame();
        FinishLoading();
        EXPECT_GE(paid.back().seconds, kHour);
      },
      [&] {
        LoadMask::Load([] { ADD_FAILURE() << "a screen's fade replaced the reload's"; });
        FinishLoading();
      },
  };
  for (const auto& interrupt : interruptions) {
    // Switches between sites 1 and 2, as 3 - 1 = 2 and 3 - 2 = 1, so every round changes away from
    // the current one.
    const int other = 3 - GameTools::NowMineId();
    Manager().ChangeMine(other, false);
    Step(10);
    interrupt();
    EXPECT_EQ(GameTools::NowMineId(), other);
  }
  EXPECT_THAT(videos, IsEmpty());
}

TEST_F(SavingTest, TheCurrentSiteALockedOneAndAMissingOneAreNoChange) {
  Start(TwoSites());
  for (const int id : {2, 3, 99}) {
    Manager().ChangeMine(id, false);
    // A real change would begin to load at once, so a game that is still playing shows that the
    // request was ignored.
    EXPECT_TRUE(Manager().IsPlaying()) << id;
  }
}

TEST_F(SavingTest, ASiteThatWasLeftCountsItsTimeAwayOnceHoweverOftenTheGameLoads) {
  Start(TwoSites());
  Manager().ChangeMine(1, false);
  FinishLoading();
  for (int start = 0; start < 3; ++start) Restart(kHour);
  Manager().ChangeMine(2, false);
  FinishLoading();
  // The starts on site 1 must leave the time mark of site 2 alone, so the return finds the sum of
  // all three hours.
  EXPECT_NEAR(paid.back().seconds, 3 * kHour, 4);
  EXPECT_NEAR(Layer(2).UnLockTime(), kObstacleSeconds - 3 * kHour, 4);
}

TEST_F(SavingTest, APrestigeOfAnotherSiteKeepsItsIdleGoldThroughAKill) {
  Start(TwoSites(kHour));
  const double idle_gold = NumericalFormula::GetScendGoldByMine(1, true) * kHour;
  // With no idle income the comparison after the kill would hold even if the gold had been lost.
  ASSERT_GT(idle_gold, 0);
  Manager().ResetGame(1);
  // No frame runs between the prestige and the kill, so the reset has to be on the disk by the
  // time ResetGame() returns.
  Kill();
  Start();

  EXPECT_EQ(GameTools::NowMineId(), 1);
  EXPECT_DOUBLE_EQ(GameManager::MineOfflineGold(), idle_gold);
  EXPECT_EQ(GameTools::GetNowMine()->NowLayerCount(), 0);
  EXPECT_THAT(Lift().ListAdmin(), IsEmpty());
  EXPECT_FALSE(prefs::GetBool(GuideGameState::IsMinerFirstWork()));
  EXPECT_EQ(GameTools::GetMineByID(2)->NowLayerCount(), 1);
}

TEST_F(SavingTest, APrestigeThatWaitsForItsPopUpHappensWhollyOrNotAtAll) {
  const auto confirm = [&] {
    Player().SetResetGameCount(2, 1);
    Player().AddReward(RewardType::Diamond, 0, 50, true, [] { Manager().ResetGame(2); });
    // The pop-up is still open after 1.5 seconds, so its close action, the prestige itself, is
    // waiting when the pause comes.
    Wait(1.5);
    Pause();
  };
  const auto expect_prestige = [](bool happened) {
    EXPECT_EQ(Player().GetResetGameCount(2), happened ? 1 : 0);
    EXPECT_EQ(Player().Diamond(), happened ? 50 : 0);
    EXPECT_EQ(Layer(1).IsOpen(), !happened);
    EXPECT_EQ(GameManager::MineOfflineGold(), 0);
  };
  Start(TwoSites());
  confirm();
  // The raised count and the diamonds must not be on the disk without the prestige. The quit
  // further down runs the waiting close action, so there all of it happens.
  Kill();
  Start();
  expect_prestige(false);

  confirm();
  Restart();
  expect_prestige(true);
}

TEST_F(SavingTest, WhatIsOwedIsHandedOverOnceBeforeAReloadOrWhenItHasWaitedTooLong) {
  Start(TwoSites());
  OwedAction owed(BuyLevel);
  Manager().LoadGame();
  FinishLoading();
  // The reload has already settled the action, so this call must not buy a second level.
  owed.Settle();
  ExpectLevelsBought(1);

  owed = OwedAction(BuyLevel);
  // After nine seconds the action is still owed; by the tenth it must have been done and saved, as
  // the kill shows.
  Wait(9);
  EXPECT_TRUE(owed.IsOwed());
  Wait(1);
  Kill();
  Start();
  ExpectLevelsBought(2);
}

TEST_F(SavingTest, AFailedCommitIsMadeUpForByTheNextChance) {
  const std::function<void()> chances[] = {[&] { Quit(); }, [&] { Step(40); }};
  Start(TwoSites());
  for (int bought = 0; const auto& next_chance : chances) {
    BuyLevel();
    {
      const FullDisk full;
      EXPECT_FALSE(Manager().Checkpoint());
      // The reload must not fall back to the older state on the disk when the save before it
      // fails, or the purchase would be lost.
      Manager().LoadGame();
    }
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Saving failed")));
    // The disk has room again, since the guard ended with its block, and the game must save
    // without being asked.
    next_chance();
    Kill();
    Start();
    ExpectLevelsBought(++bought);
  }
}

}  // namespace
}  // namespace deepworks::test

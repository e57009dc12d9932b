/*
 * Follows expedition offers from being listed and rolled, through the start of one, to its end and
 * its single payment. The offers live in the player's list and are saved as text; NowExploreData
 * points into that list at the one under way. Time runs down to zero, which raises the end event,
 * and EndExplore then pays and removes the offer. The tests watch the balances, the events, the
 * saved text and the order of the calls to the screen.
 */
#include <set>

#include "data/reward_modules.h"
#include "economy/small_world.h"

namespace deepworks::test {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::Ge;
using testing::Lt;
using Roll = ExploreData::RewardRoundType;

class ExpeditionOffers : public SmallWorld {
 protected:
  static std::vector<ExploreData>& Offers() { return Player().ListSelectExploreItem; }
  static std::string Saved() { return prefs::GetString(prefs::SelectExploreListData); }
  static void FinishTutorial() { prefs::SetData("GuideID_13_", true); }
};

// Notes how many offers are listed whenever the screen is called.
struct ExploreScreen : ShownRewards {
  void ShowExploreReward(const ExploreData& collected) override {
    Note("show " + std::to_string(collected.listRewardItem.size()));
  }
  void RefreshExploreView() override { Note("refresh"); }
  void Note(const std::string& call) {
    const auto offers = Playerinfo::Instance().ListSelectExploreItem.size();
    calls.push_back(call + " with " + std::to_string(offers));
  }

  std::vector<std::string> calls;
};

TEST_F(ExpeditionOffers, AreTheTutorialsAloneAndThenToppedUpToThree) {
  Player().OnObtainSelectExploreList();
  Player().OnObtainSelectExploreList();
  // The second call adds nothing while the tutorial is unfinished. In the saved text "&" closes a
  // reward and "|" closes an offer.
  EXPECT_EQ(Saved(), "0,0,0,1_0_20_0&|");

  FinishTutorial();
  ASSERT_THAT(Player().OnObtainSelectExploreList(), SizeIs(3));
  EXPECT_EQ(Offers()[0].DataTemp()->Data.ID, 0);
  EXPECT_THAT(Saved(), HasSubstr(Offers()[2].GetSaveStr()));

  // A marker that any save would overwrite. It survives, so a call that finds three offers writes
  // nothing.
  prefs::SetData(prefs::SelectExploreListData, "untouched");
  EXPECT_THAT(Player().OnObtainSelectExploreList(), SizeIs(3));
  EXPECT_EQ(Saved(), "untouched");
}

TEST_F(ExpeditionOffers, RollWhatTheirRowLeavesToChance) {
  constexpr int kRolls = 2000;
  int chests = 0;
  std::set<int> coins;
  for (int roll = 0; roll < kRolls; ++roll) {
    // Building the offer from its row rolls the rewards afresh, so each pass is an independent
    // draw.
    const std::vector rewards = ExploreData(12).listRewardItem;
    ASSERT_THAT(
        rewards,
        ElementsAre(FieldsAre(0, RewardType::Gold, 300, Roll::Normal),
                    testing::AnyOf(FieldsAre(2001, RewardType::Box, 1, Roll::RoundHalf),
                                   FieldsAre(3001, RewardType::StrengthenItem, 1, Roll::RoundHalf)),
                    FieldsAre(4004, RewardType::ScienceCoin, testing::_, Roll::RoundHalf),
                    FieldsAre(0, RewardType::Diamond, AllOf(Ge(1000), Lt(2000)), Roll::Round)));
    chests += rewards[1].rewardType == RewardType::Box;
    coins.insert(rewards[2].num);
  }
  // 1500 chests are expected and 60 either way allowed, about three standard deviations of 19.4.
  EXPECT_NEAR(chests, kRolls * 0.75, kRolls * 0.03);
  // The set is sorted and free of duplicates, so this demands that 10, 11 and 12 have all come up
  // and nothing else.
  EXPECT_THAT(coins, ElementsAre(10, 11, 12));
}

TEST_F(ExpeditionOffers, TheChosenOneStartsWhenOthersShareItsRow) {
  FinishTutorial();
  Player().OnObtainSelectExploreList();
  Player().SetExploreCountByDay(0);
  Heard starts(EventNameList::OnStartExplore);

  Player().StartExplore(ExploreData(12));
  EXPECT_EQ(Player().NowExploreData(), nullptr) << "that one is not on offer";

  Player().StartExplore(Offers()[1]);
  // Compares addresses, as another offer of the same row would look alike.
  EXPECT_EQ(Player().NowExploreData(), &Offers()[1]);
  EXPECT_EQ(Offers()[1].Time(), 3600);
  // Went from 0 to -1: StartExplore takes one off without stopping at zero, and the refused start
  // above took nothing.
  EXPECT_EQ(Player().ExploreCountByDay(), -1);
  EXPECT_EQ(starts.count, 1);
}

TEST_F(ExpeditionOffers, PayOnceWhenTheirTimeHasRunOut) {
  prefs::SetData(prefs::FirstLoaginTime, GameTools::GetTicks());
  OpenLayers(4);
  Offers().emplace_back("7,9,0,");
  // The third field marks this offer as started, with 100 seconds left. A reward reads as kind,
  // id, amount and roll, so 0_0_300_0 is the gold and 2_2002_1_2 one box with the id 2002.
  Offers().emplace_back("12,100,1,0_0_300_0&1_0_7_0&2_2002_1_2&4_4005_3_1&5_3003_2_1&3_0_1_0&");
  const auto& screen = Port<RewardScreens>::Install<ExploreScreen>();
  Heard ends(EventNameList::OnEndExplore);
  Heard payments(EventNameList::OnRewardExplore);

  // 100 seconds are still left, so this pays nothing and the 10 gold the player began with stay as
  // they are.
  Player().EndExplore();
  EXPECT_EQ(Player().Gold(), 10);

  // Running past zero raises the end event at once, but payment waits for EndExplore.
  Player().NowExploreData()->SetTime(100 - 500);
  EXPECT_EQ(ends.count, 1);
  Player().EndExplore();
  Player().EndExplore();
  // With four layers open each unit of the gold reward is worth 20, and the second EndExplore adds
  // nothing more.
  EXPECT_EQ(Player().Gold(), 10 + 300 * 20);
  EXPECT_EQ(Player().Diamond(), 7);
  EXPECT_EQ(Player().GetScienceCoin(3), 3);
  EXPECT_THAT(Player().DicBoxItem, ElementsAre(Pair(2002, 1)));
  EXPECT_THAT(Player().DicStrengthenItem, ElementsAre(Pair(3003, 2)));

  // The rewards are shown while the paid offer is still listed, and the view is refreshed after
  // its removal.
  EXPECT_THAT(screen.calls, ElementsAre("show 6 with 2", "refresh with 1"));
  EXPECT_THAT(screen.windows, IsEmpty());
  EXPECT_THAT(screen.money, IsEmpty());
  EXPECT_EQ(Offers()[0].DataTemp()->Data.ID, 7);
  EXPECT_EQ(payments.count, 1);
  EXPECT_THAT(devices.bridge.calls, Contains(HasSubstr("explorenum")).Times(1));
  EXPECT_TRUE(prefs::GetBool("fb_mobile_search"));
}

TEST_F(ExpeditionOffers, RunOnWhileTheGameIsClosed) {
  Offers().emplace_back("12,100,1,");
  ComeBackAfter(40);
  EXPECT_EQ(Player().NowExploreData()->Time(), 60);

  devices.clock.Advance(std::chrono::seconds(500));
  // Has to listen before Load, since the end is announced during loading. The 60 seconds left stop
  // at 0 after 500 away and do not go negative.
  Heard ends(EventNameList::OnEndExplore);
  Load();
  EXPECT_EQ(Player().NowExploreData()->Time(), 0);
  EXPECT_EQ(ends.count, 1);
}

}  // namespace
}  // namespace deepworks::test

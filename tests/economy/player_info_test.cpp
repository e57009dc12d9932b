/*
 * Exercises the player's record on the small tables that the fixture packs, so the expected
 * numbers follow from those rows. A test changes the record through Player(), then reads it back
 * through getters, saved preference texts, logged events or recorded reward windows. Load()
 * rebuilds the record in the same process, while ComeBackAfter() saves, restarts and moves the
 * clock on, which is how time away and day changes are reached. Values belong to a site, a
 * continent or the whole game, and several tests check that a change stays within its own scope.
 */
#include <climits>

#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/small_world.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "generated/text_ids.h"

namespace deepworks::test {
namespace {

using PlayerRecord = SmallWorld;

constexpr int kDay = 86400;

std::string Text(int id) { return LanguageManager::ToString(id); }

TEST_F(PlayerRecord, StartsFromItsDefaults) {
  EXPECT_EQ(Player().Gold(), 10);
  EXPECT_EQ(Player().GetGoldByMainID(2), 13);
  EXPECT_EQ(Player().GetGoldByMainID(3), 15);
  EXPECT_EQ(Player().Diamond(), 0);
  EXPECT_EQ(Player().IncomeMultiple(), 2);
  EXPECT_EQ(Player().AddDoubleIncomeTimeValue(), 14400);
  EXPECT_EQ(Player().MaxDoubleIncomeTime(), 72000);
  EXPECT_EQ(Player().LimitedTimeGiftTime(), 345600);
  EXPECT_EQ(Player().RewardBoxItemGiftTime(), 3600);
  EXPECT_EQ(Player().ExploreCountByDay(), 5);
  EXPECT_EQ(Player().VideoAdminCount(), 3);
  EXPECT_EQ(Player().DoubleRewardVideoDiamondRefreshTime(), kDay);
  EXPECT_EQ(Player().AllMultiple(), 2);

  GameConfigs::Instance().ExploreCount = 9;
  Load();
  EXPECT_EQ(Player().ExploreCountByDay(), 9) << "a remote value holds from the next load";
}

TEST_F(PlayerRecord, GoldAndCoinsBelongToTheirContinent) {
  EventLog gold(EventNameList::OnGoldChange);
  EventLog coins(EventNameList::OnScienceCoinChange);
  // The logs are created before the changes because they have to be listening when the events are
  // raised.
  Player().SetGold(1.5e20);
  Player().SetGoldByMainID(2, 4);
  Player().AddScienceCoin(2, 20);
  // A gold event carries the new amount, even for a continent other than the current one. The coin
  // event carries the continent, 2, and not the 20 coins added.
  EXPECT_THAT(gold.Take(), ElementsAre(1.5e20, 4));
  EXPECT_THAT(coins.Take(), ElementsAre(2));
  // The amount is stored as text in exponent form, so a value too large for a 64-bit integer
  // survives. The 1 in the key is the continent.
  EXPECT_EQ(prefs::GetString("PlayerInfo_Gold_1_"), "1.5E+20");
  // The 20 coins went to continent 2 while the player stands on continent 1, whose count stays at
  // 0.
  EXPECT_EQ(Player().ScienceCoin(), 0);

  // Site 3 lies on continent 2, so the getters without an id now answer for that continent and
  // Gold() gives the 4 set above.
  MoveTo(3);
  EXPECT_EQ(Player().Gold(), 4);
  Player().AddScienceCoin(2, 5);
  Player().SetScienceCoin(Player().ScienceCoin() + 1);
  EXPECT_EQ(Player().GetScienceCoin(2), 26) << "both ways of adding reach the same count";
}

TEST_F(PlayerRecord, CountersStopAtTheirEnds) {
  Player().AddScienceCoin(1, 20);
  // 20 - 50 would be -30, but the count stops at 0.
  Player().AddScienceCoin(1, -50);
  Player().SetBuyScienceCoinCont(1, -1);
  EXPECT_EQ(Player().ScienceCoin(), 0);
  EXPECT_EQ(Player().GetBuyScienceCoinCont(1), 0);

  Player().SetAddDoubleIncomeTimeValue(INT_MAX);
  // The first pass fills the counts, and the second adds to counts that are already at INT_MAX,
  // where a plain int sum would overflow.
  for (int twice = 0; twice < 2; ++twice) {
    Player().AddReward(RewardType::Diamond, 0, INT_MAX, false);
    Player().AddReward(RewardType::ScienceCoin, 4003, INT_MAX, false);
    // The passes use two different chests, 2001 and 2002, so the total over all chests has to be
    // held at INT_MAX as well as each single count.
    Player().AddReward(RewardType::Box, 2001 + twice, INT_MAX, false);
    // The form that takes a site adds to the stored time, so this too reaches the end of int on
    // the second pass.
    Player().SetDoubleIncomeTime(2, INT_MAX);
    Player().AddDoubleIncomeTime(1);
  }
  EXPECT_EQ(Player().Diamond(), INT_MAX);
  EXPECT_EQ(Player().ScienceCoin(), INT_MAX);
  EXPECT_EQ(Player().GetBoxItemCount(), INT_MAX);
  EXPECT_EQ(Player().GetDoubleIncomeTime(2), INT_MAX);
  // The current site is held to the maximum of 72000 seconds, although one grant is worth INT_MAX,
  // while site 2 above keeps all it was given.
  EXPECT_EQ(Player().DoubleIncomeTime(), 72000);
}

TEST_F(PlayerRecord, OnlyAGainOfDiamondsIsHeard) {
  // With the music option off, the one sound expected below is the effect of the gain.
  prefs::SetData(prefs::Option_Music, false);
  Root().AddChild("SoundManager").Add<PlaySoundManager>();
  Step();
  EventLog diamonds(EventNameList::OnDiamondChange);
  Player().SetDiamond(5);
  Player().SetDiamond(2);
  // Both changes raise the event, but only the step from 0 to 5 is a gain. Going from 5 to 2 is
  // silent.
  EXPECT_THAT(diamonds.Take(), ElementsAre(5, 2));
  ASSERT_THAT(devices.audio.played, SizeIs(1));
  EXPECT_THAT(devices.audio.played[0]->path, HasSubstr("GetDiamond"));
}

TEST_F(PlayerRecord, APrestigeCountsAtOnceAndBecomesTheLoadedCountAfterTheReload) {
  Player().SetResetGameCount(1, 1);
  EXPECT_EQ(Player().GetResetGameCount(1), 1);
  // ResetGameCount() keeps the value read at load time, while GetResetGameCount() sees the stored
  // one at once. The two agree again after Load().
  EXPECT_EQ(Player().ResetGameCount(), 0);
  Load();
  EXPECT_EQ(Player().ResetGameCount(), 1);
  EXPECT_EQ(Player().GetResetGameCount(2), 0);
}

TEST_F(PlayerRecord, DoubleIncomeIsCappedOnlyWhereItRuns) {
  Player().SetDoubleIncomeTime(80000);
  EXPECT_EQ(Player().GetDoubleIncomeTime(1), 72000);

  Player().SetDoubleIncomeTime(70000);
  // This adds to the 70000 seconds already there: 84400 are stored for the site, but the running
  // countdown is held at 72000.
  Player().SetDoubleIncomeTime(1, 14400);
  EXPECT_EQ(Player().DoubleIncomeTime(), 72000);
  EXPECT_EQ(Player().GetDoubleIncomeTime(1), 84400);
}

TEST_F(PlayerRecord, ADoubleIncomeGrantSpreadsOverAContinentThatIsAllUnlocked) {
  // Site 2 shares continent 1 with the current site but is still locked, so this grant of 14400
  // seconds stays with site 1.
  Player().AddDoubleIncomeTime(1);
  EXPECT_EQ(Player().GetDoubleIncomeTime(2), 0);

  GameTools::GetMineByID(2)->SetIsUnlock(true);
  Player().AddDoubleIncomeTime(1);
  // Site 1 has received both grants, 2 * 14400. Site 2 has only the second one, and site 3 has
  // none because it lies on continent 2.
  EXPECT_EQ(Player().DoubleIncomeTime(), 28800);
  EXPECT_EQ(Player().GetDoubleIncomeTime(2), 14400);
  EXPECT_EQ(Player().GetDoubleIncomeTime(3), 0);
}

TEST_F(PlayerRecord, CountdownsLoseTheTimeAway) {
  Player().SetDoubleIncomeTime(1000);
  Player().SetRerollExpeditionsCDTime(2000);
  // Booster time is kept per multiple, not per item: 500 seconds of the 4 and an endless 10.
  // Endless is the marker -10, which must not be counted down.
  Player().DicUseStrengthenItem = {{4, 500}, {10, GameTools::kEndless}};
  ComeBackAfter(300);
  EXPECT_EQ(Player().DoubleIncomeTime(), 700);
  // DoubleUpTime keeps the 1000 seconds that were left on leaving, before the 300 away were taken
  // off.
  EXPECT_EQ(Player().DoubleUpTime, 1000);
  EXPECT_EQ(Player().RerollExpeditionsCDTime(), 1700);
  EXPECT_EQ(Player().LimitedTimeGiftTime(), 345300);
  EXPECT_THAT(Player().DicUseStrengthenItem, ElementsAre(Pair(4, 200), Pair(10, -10)));
  EXPECT_EQ(Player().RewardBoxItemGiftTime(), 3600) << "not on offer";
  EXPECT_EQ(Player().DoubleRewardVideoDiamondRefreshTime(), kDay) << "not taken";

  Player().SetIsCanBuyRewardBoxGift(true);
  ComeBackAfter(3000);
  EXPECT_EQ(Player().RewardBoxItemGiftTime(), 600);
  // The copy holds the boosters as they were on leaving, so the 4 still shows 200 seconds although
  // 3000 have passed.
  EXPECT_THAT(Player().DicUseStrengthenItemCopy, ElementsAre(Pair(4, 200), Pair(10, -10)));
  // Buying the gift ends its countdown at once, without waiting for the remaining 600 seconds.
  Player().SetIsBuyRewardBoxItemGift(true);
  EXPECT_EQ(Player().RewardBoxItemGiftTime(), 0);
}

TEST_F(PlayerRecord, ACountdownThatRanOutWhileAwayDoesNotComeBack) {
  Player().SetDoubleIncomeTime(1000);
  Player().SetRerollExpeditionsCDTime(2000);
  ComeBackAfter(3000);
  EXPECT_EQ(Player().DoubleUpTime, 1000);
  // 1000 - 3000 stops at 0 and does not go negative.
  EXPECT_EQ(Player().DoubleIncomeTime(), 0);

  // A second return proves that the zero itself was saved. If the old 1000 were still stored, it
  // would give 999 here.
  ComeBackAfter(1);
  EXPECT_EQ(Player().DoubleIncomeTime(), 0);
  EXPECT_EQ(Player().RerollExpeditionsCDTime(), 0);
}

TEST_F(PlayerRecord, TheVideoBonusStartsOverWhenItsTimeRunsOut) {
  prefs::SetData(prefs::DoubleRewardVideoDiamonToDay, true);
  prefs::SetData(prefs::DoubleRewardVideoCountToDay, 6);
  Player().SetDoubleRewardVideoDiamondRefreshTime(500);
  // Setting a time above zero leaves the day's count alone.
  EXPECT_EQ(prefs::GetInt(prefs::DoubleRewardVideoCountToDay), 6);

  // 900 seconds away exceed the 500 left, so the taken flag and the count are both cleared during
  // the load.
  ComeBackAfter(900);
  EXPECT_EQ(Player().DoubleRewardVideoDiamondRefreshTime(), 0);
  EXPECT_FALSE(prefs::GetBool(prefs::DoubleRewardVideoDiamonToDay));
  EXPECT_EQ(prefs::GetInt(prefs::DoubleRewardVideoCountToDay), 0);
}

TEST_F(PlayerRecord, DailyValuesStartAgainOnTheNextDay) {
  Player().SetExploreCountByDay(1);
  Player().SetVideoAdminCount(0);
  Player().SetIsCanBuyRewardBoxGift(true);
  Player().SetIsBuyDiamondGift(true);
  // The day is part of the key, so on the next day a different key is read and the default comes
  // back without anything being erased.
  EXPECT_EQ(prefs::GetInt("ExploreCountByDay2027-1-15"), 1);
  EXPECT_TRUE(prefs::GetBool("IsCanBuyRewardBoxGiftToDay_2027-1-15"));

  ComeBackAfter(60);
  EXPECT_EQ(Player().ExploreCountByDay(), 1);
  EXPECT_EQ(Player().VideoAdminCount(), 0);

  ComeBackAfter(kDay);
  EXPECT_EQ(Player().ExploreCountByDay(), 5);
  EXPECT_EQ(Player().VideoAdminCount(), 3);
  EXPECT_FALSE(Player().IsCanBuyRewardBoxGift());
  // This purchase holds beyond the day, unlike the offer above it.
  EXPECT_TRUE(Player().IsBuyDiamondGift());
}

TEST_F(PlayerRecord, ChestsAreStoredHighestFirstAndOpenedOnlyWhileOwned) {
  Heard changes(EventNameList::OnBoxCountChange);
  for (const int id : {2001, 2004, 2002}) Player().AddBoxItem(id, 1);
  EXPECT_EQ(prefs::GetString(prefs::PlayerInfo_BoxItem), "2004,1;2002,1;2001,1;");

  // One 2002 is owned, so its second opening does nothing, and neither does opening 2003, which
  // was never owned. An emptied chest stays in the text with a count of 0.
  for (const int id : {2002, 2002, 2003}) Player().OpenBoxItem(id);
  EXPECT_EQ(prefs::GetString(prefs::PlayerInfo_BoxItem), "2004,1;2002,0;2001,1;");
  EXPECT_EQ(Player().GetBoxItemCount(), 2);
  // Three additions and one successful opening.
  EXPECT_EQ(changes.count, 4);
}

TEST_F(PlayerRecord, BoostersOfOneMultipleAddUpUntilOneIsEndless) {
  const auto& shown = Port<RewardScreens>::Install<ShownRewards>();
  // The 10 starts with 200 seconds left and the 4 with none.
  Player().DicUseStrengthenItem = {{10, 200}, {4, 0}};
  Player().AddStrengthenItem(3002, 1);
  Player().AddStrengthenItem(3001, 2);
  // Booster 3001 gives 3600 seconds of the 10, so 200 becomes 3800. Endless 3002 turns that into
  // -10, and another 3001 is used up without changing it.
  for (const auto& [id, seconds] : {std::pair(3001, 3800), {3002, -10}, {3001, -10}}) {
    Player().UseStrengthenItem(id);
    EXPECT_EQ(Player().DicUseStrengthenItem[10], seconds);
  }
  // Both 3001 are gone by now and 3003 was never owned, so neither use opens a window and the
  // count stays at three.
  Player().UseStrengthenItem(3001);
  Player().UseStrengthenItem(3003);
  EXPECT_EQ(prefs::GetString(prefs::PlayerInfo_StrengthenItem), "3002,0;3001,0;");
  ASSERT_THAT(shown.windows, SizeIs(3));
  EXPECT_EQ(shown.windows[0].desInfo, "Hour Booster");

  Player().SetDoubleIncomeTime(1);
  // 2 + 10 + 2 = 14. The 4 has no time left and adds nothing.
  EXPECT_EQ(Player().AllMultiple(), 14) << "the base, the endless 10 and double income";
}

TEST_F(PlayerRecord, RewardsAreGrantedAndShown) {
  WriteAsset("icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)");
  WriteAsset("manifest.xml", R"(<manifest font="Font/Normal">
    <asset path="Pack/ExcelData/{table}" source="Pack/ExcelData/{table}"/>
    <asset path="Font/{name}" source="fonts/{name}.xml"/>
    <asset path="Texture/{continent}/{name}" source="icon.svg"/>
  </manifest>)");
  // The assets are written before this restart so that the new process starts with them.
  ComeBackAfter(0);
  OpenLayers(4);
  auto& shown = Port<RewardScreens>::Install<ShownRewards>();

  int closed = 0;
  Player().AddReward(RewardType::Gold, 0, 60, true, [&] { ++closed; });
  // The 60 is not the amount paid: it is multiplied by 20 here, giving 1200 on top of the starting
  // 10.
  EXPECT_EQ(Player().Gold(), 10 + 60 * 20);
  EXPECT_EQ(shown.windows.back().desInfo, "x1.20K " + Text(text::kGoldTitle));
  EXPECT_EQ(shown.windows.back().icon->Name(), "UI_Icon_Cu02");
  // The callback waits for the window to be closed, not for the grant.
  EXPECT_EQ(closed, 0);
  shown.close();
  EXPECT_EQ(closed, 1);

  Player().AddReward(RewardType::Diamond, 0, 7, true);
  EXPECT_EQ(shown.windows.back().desInfo, "x7 Diamonds");
  EXPECT_EQ(shown.windows.back().titleName, "Diamonds");
  // The gold entry states the 1200 paid, while the diamond entry carries no amount.
  EXPECT_THAT(shown.money, ElementsAre(Pair(CurrencyType::Gold, 1200),
                                       Pair(CurrencyType::Diamond, std::nullopt)));

  // Item 4004 pays continent 2 although the player is on continent 1, and the icon is taken from
  // that continent's folder.
  Player().AddReward(RewardType::ScienceCoin, 4004, 5, true);
  EXPECT_EQ(Player().GetScienceCoin(2), 5);
  EXPECT_EQ(shown.windows.back().titleName, Text(1256));
  EXPECT_EQ(shown.windows.back().desInfo, "Second");
  EXPECT_THAT(shown.windows.back().icon->path, HasSubstr("2/ScienceCoinIcon"));

  Player().AddReward(RewardType::Box, 2002, 1, true);
  EXPECT_EQ(shown.windows.back().titleName, Text(text::kChestRare));
  EXPECT_EQ(shown.windows.back().iconName, "chest");
  EXPECT_FALSE(shown.windows.back().isDes);

  shown.windows.clear();
  // The last argument decides whether a window opens, so this reward is granted without one.
  Player().AddReward(RewardType::StrengthenItem, 3003, 2, false);
  // The item table has no row 4006 and there is no reward type 9, so these two show nothing
  // although a window is asked for.
  Player().AddReward(RewardType::ScienceCoin, 4006, 5, true);
  Player().AddReward(RewardType{9}, 0, 1, true);
  EXPECT_THAT(Player().DicStrengthenItem, ElementsAre(Pair(3003, 2)));
  EXPECT_EQ(Player().GetScienceCoin(4), 0);
  EXPECT_THAT(shown.windows, IsEmpty());
}

}  // namespace
}  // namespace deepworks::test

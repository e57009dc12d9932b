// The day checks, the login calendar, the daily diamonds and the daily chests.

#include <fmt/core.h>

#include "economy/numerical_formula.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "scenarios/scenario.h"
#include "screens/main/home/main_view.h"
#include "screens/shop/daily/daily_diamond_view.h"
#include "screens/shop/daily/daily_reward_view.h"
#include "screens/shop/storefront/shop_view.h"
#include "services/store/offers.h"
#include "services/store/payment_manager.h"
#include "services/voq_points.h"
#include "support/loopback_server.h"

namespace deepworks::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
namespace prefs = PlayerPrefsTools;

constexpr int kDay = 24 * 3600;

const std::string kSide = "MainView/GroupButton/Side/";
const std::string kCalendar = "DailyRewardView/GroupBackGround/";
const std::string kCollect = kCalendar + "GroupList/btnCollect";
const std::string kDiamonds = "DailyDiamondView/GroupBackGround/";
const std::string kFree = "DailyBoxView/GroupBackGround/GroupFreeBox/";
const std::string kVideo = "DailyBoxView/GroupBackGround/GroupVideoBox/";
const std::string kGift = "DailyBoxView/GroupBackGround/GroupBuyBox/";

// Days count from 1 and list items from 0: Cell(6) is DailyRewardItem[5].
std::string Cell(int day, std::string_view child = "picBg") {
  return fmt::format("{}GroupList/Scroll View/Viewport/Content/DailyRewardItem[{}]/{}", kCalendar,
                     day - 1, child);
}

// Here the number is part of the node's name, so it is used as it is, from 1 to 3.
std::string Slot(int number, std::string_view child) {
  return fmt::format("{}GroupSlider/GroupReward{}/picRewardBg/{}", kVideo, number, child);
}

// The game starts on 15 January 2027 at 08:00 UTC.
class Daily : public Scenario {
 protected:
  // With daily_done set, the day's checks are already behind the player, so the list of earned
  // days stays as adjust left it. Gold starts at 0.
  static SavedGame Saved(bool daily_done, std::function<void()> adjust = {}) {
    return {.sites = {{.layers = 3, .managers = true}},
            .gold = 0,
            .daily_done = daily_done,
            .adjust = std::move(adjust)};
  }

  // Halts the workers, so that only rewards change the gold, and lets the day checks decide.
  void Arrive() {
    // A start sets the workers going again, so this has to be called after each one that is
    // followed by a check of gold.
    MainView::Current()->StopWork();
    Wait(0.4);
  }

  void Press(const std::string& path) {
    Tap(path);
    Wait(0.4);
  }
  // Lets one routine serve days that differ in what they offer: a missing button is passed over
  // and reported as false.
  bool PressIfShown(const std::string& path) {
    if (!Visible(path)) return false;
    Press(path);
    return true;
  }
  // Gives the pop-up's description, or its title if it has none.
  std::string Dismiss() {
    constexpr char kDescription[] = "WindownBoxView/GroupInfo/picDes/lblDes";
    // The text is read before the tap, which closes the pop-up.
    std::string shown =
        Text(Visible(kDescription) ? kDescription : "WindownBoxView/picTitle/lblText");
    Tap("WindownBoxView/picMask");
    return shown;
  }
  std::string WatchVideo() {
    Tap(kVideo + "btnVideo");
    // The reward comes some time after the tap, so this polls for up to 5 seconds and goes on as
    // soon as the pop-up is there.
    for (int i = 0; i < 10 && !Visible("WindownBoxView"); ++i) Wait(0.5);
    return Dismiss();
  }

  // Takes all that is free, and says what it was.
  std::string TakeTheDaysRewards() {
    // The order is that in which the views lie on top of each other. A full first day gives
    // "bonus; Diamonds x50; Rare Chest", and a day with nothing left gives an empty string.
    std::string taken;
    if (PressIfShown(kDiamonds + "btnYes")) taken += "bonus; ";
    if (PressIfShown(kCollect)) {
      taken += Dismiss() + "; ";
      Press(kCalendar + "btnClose");
    }
    // The offline reward is only cleared out of the way; it does not appear in the result.
    PressIfShown("OffLineRewardView/GroupOffLine/btnCollect");
    Press(kSide + "btnBoxReward");
    Press(kFree + "btnFreeBox");
    // The free chest was still to be had only if the press brought up a pop-up.
    if (Visible("WindownBoxView")) taken += Dismiss();
    Press("DailyBoxView/GroupBackGround/btnClose");
    return taken;
  }

  // Keeps the order of the dictionary, which is not sorted by id: the video case finds 2004 before
  // 2002.
  static std::vector<std::pair<int, int>> Chests() {
    return {Player().DicBoxItem.begin(), Player().DicBoxItem.end()};
  }
  // The current mine's income per second. Gold rewards are a number of seconds times this, such as
  // 1800 for a calendar day.
  static double Income() {
    return NumericalFormula::GetScendGoldByMine(GameTools::NowMineId(), true);
  }
};

TEST_F(Daily, EachRewardIsPaidOnceADayThroughRestartsGapsAndAClockSetBack) {
  Prepare(Saved(false));
  // Each entry holds the seconds since the visit before and a pattern for what is paid. The dates
  // run from the 15th to the 16th, back to the 15th, then to the 19th, 20th and 21st.
  const std::pair<int, const char*> kVisits[] = {
      {0, "bonus; Diamonds x50; Rare Chest"},
      {60, ""},
      {kDay, "bonus; x4 .*; Common Chest"},
      // It pays nothing, but turns the cycle of four like any visit on another date.
      {-kDay, ""},
      {4 * kDay, "bonus; Gold x.*; Common Chest"},
      {kDay, "bonus; Common Chest; Rare Chest"},
      {kDay, "bonus; Diamonds x80; Common Chest"},
      {60, ""},
  };
  for (const auto& [away, rewards] : kVisits) {
    Restart(away);
    Arrive();
    // The pattern has to match the whole text, so an empty one demands that nothing was paid.
    EXPECT_THAT(TakeTheDaysRewards(), testing::MatchesRegex(rewards)) << "after " << away;
    EXPECT_FALSE(Visible(kSide + "btnDailyReward"));
  }
  // Days are counted by paid visits and not by dates, so neither the gap nor the step back costs a
  // day of the calendar.
  EXPECT_THAT(Player().ListDailyRewardDay, ElementsAre(1, 2, 3, 4, 5));
  // Five daily bonuses of 50, then the calendar's first day with 50 and its fifth with 80.
  EXPECT_EQ(Player().Diamond(), 5 * 50 + 50 + 80);
  EXPECT_EQ(Player().GetStrengthenItemCount(3003), 1);
  // The free chest is rare on the first turn of four and common on the others. The skipped visit
  // used up the third turn; the fourth common chest is the calendar's fourth day.
  EXPECT_THAT(Chests(), UnorderedElementsAre(Pair(2001, 4), Pair(2002, 2)));
}

TEST_F(Daily, WhatAQuitCutsOffIsOfferedAgainAndTheMaskPaysLikeTheButton) {
  Start(Saved(false));
  Arrive();
  EXPECT_THAT(Overflowing(), IsEmpty());
  // Nothing was collected yet, so the restart cuts off both the bonus and the calendar day.
  Restart();
  Arrive();
  EXPECT_FALSE(Visible("DailyRewardView")) << "the day is no longer new";
  Press("DailyDiamondView/picMask");
  EXPECT_EQ(Player().Diamond(), 50);
  // Opened once more on the same day, the view must not pay a second time.
  Open<DailyDiamondView>(std::string(), DailyDiamondView::DiamondType::DailyBonus);
  Press(kDiamonds + "btnYes");
  EXPECT_EQ(Player().Diamond(), 50);

  Press(kSide + "btnDailyReward");
  EXPECT_TRUE(Interactable(kCollect));
  EXPECT_THAT(Player().ListDailyRewardDay, ElementsAre(1));
}

TEST_F(Daily, TheFirstDayComesWithTheThirdLayer) {
  Start({.sites = {{.layers = 2}}, .daily_done = false});
  Arrive();
  EXPECT_THAT(Player().ListDailyRewardDay, IsEmpty());
  EXPECT_FALSE(Visible("DailyDiamondView"));
  // The layer opens in a running game, so the first day has to come without a restart.
  prefs::SetOnce(GuideGameState::GetOpenMinerLayerKey(3));
  Step();
  Press(kSide + "btnDailyReward");
  EXPECT_EQ(TakeTheDaysRewards(), "bonus; Diamonds x50; Rare Chest");
}

TEST_F(Daily, OnlyAnEarnedUnclaimedDayCanBeCollected) {
  options.game.settings.attribution_tokens = {{"dailyreward", "abc123"}};
  Start(Saved(true, [] { Player().ListDailyRewardDay = {1, 2, 3, 4, 5, 6}; }));
  Arrive();
  Press(kSide + "btnDailyReward");
  EXPECT_TRUE(Visible(Cell(6, "picSelect")));
  // Day 30 is not earned yet: tapping it takes the selection away from day 6 and leaves nothing to
  // collect.
  Tap(Cell(30));
  EXPECT_FALSE(Visible(Cell(6, "picSelect")));
  EXPECT_FALSE(Interactable(kCollect));

  Tap(Cell(6));
  Press(kCollect);
  Dismiss();
  EXPECT_EQ(Player().ScienceCoin(), 3);
  EXPECT_THAT(Calls("analytics"), Contains("c(abc123,6)"));
  EXPECT_FALSE(Interactable(Cell(6)));
  EXPECT_FALSE(Interactable(kCollect));

  Tap(Cell(7));
  Press(kCalendar + "btnClose");
  // DoReward is called past the disabled button, so the refusal has to come from the method
  // itself.
  Open<DailyRewardView>(GameTools::GetTime()).DoReward();
  EXPECT_FALSE(Interactable(kCollect));
  EXPECT_THAT(Chests(), IsEmpty());

  // A gold day shows the gold that it pays, not its seconds of income.
  EXPECT_EQ(Text(Cell(3, "GroupTop/lblNum")), GameTools::GoldToString(1800 * Income()));
  EXPECT_EQ(Text(Cell(5, "GroupTop/lblNum")), "80");
  Tap(Cell(3));
  // The workers stand still, so the difference to this amount is the reward alone and can be
  // compared exactly.
  const double gold = Player().Gold();
  Press(kCollect);
  EXPECT_EQ(Dismiss(), "Gold x" + GameTools::GoldToString(1800 * Income()));
  EXPECT_DOUBLE_EQ(Player().Gold(), gold + 1800 * Income());
  EXPECT_TRUE(Visible(Cell(3, "picReward")));
  // Calls hands out what came since it was last read. The report found after the first collection
  // is gone from it, so a match here would be a second one.
  EXPECT_THAT(Calls("analytics"), testing::Not(Contains("c(abc123,6)"))) << "once for each count";
}

TEST_F(Daily, ResearchCoinsShowTheCoinOfTheContinentThatTheyPay) {
  SavedGame saved = Saved(true, [] { Player().ListDailyRewardDay = {1, 2, 3, 4, 5, 6}; });
  // The second site puts the player on another continent, whose coins are counted apart from those
  // of the first.
  saved.sites = {{.layers = 3}, {.id = 6, .layers = 3, .managers = true}};
  Start(saved);
  Arrive();
  Press(kSide + "btnDailyReward");
  EXPECT_THAT(SpriteOf(Cell(6, "picIcon")), testing::EndsWith("research_coin_2"));
  EXPECT_THAT(SpriteOf(Cell(6, "GroupTop/picIcon")), testing::EndsWith("research_coin_2"));

  Tap(Cell(6));
  Press(kCollect);
  EXPECT_EQ(Dismiss(), "Pyra Coins");
  EXPECT_EQ(Player().GetScienceCoin(2), 3);
  EXPECT_EQ(Player().GetScienceCoin(1), 0);
}

TEST_F(Daily, TheCalendarNeedsANetworkAndEndsWithItsLastDay) {
  options.devices.network = false;
  Start(Saved(false, [] {
    // Fills in 29 days, so this visit earns the thirtieth and last one.
    for (int day = 1; day < 30; ++day) Player().ListDailyRewardDay.push_back(day);
  }));
  Arrive();
  EXPECT_TRUE(Visible(kCalendar + "GroupNoNetWork"));
  EXPECT_FALSE(Visible(kCollect));

  // The last day was never collected, but the calendar still ends with the next date.
  Restart(kDay);
  Arrive();
  EXPECT_FALSE(Visible("DailyRewardView"));
  EXPECT_FALSE(Visible(kSide + "btnDailyReward"));
}

TEST_F(Daily, TheTimeServiceDecidesTheDayWhenItCanBeRead) {
  LoopbackServer service(LoopbackServer::Scheme::kHttp);
  options.game.settings.time_service_host = service.Host();
  Prepare(Saved(false));
  // Each call is one launch against a given reply. It waits up to 2 seconds for the bonus view,
  // which shows that a new day was accepted, and returns the number of days earned so far.
  const auto start_on_reply = [&](std::string body, int status = 200) {
    service.Serve("/cgi-bin/gts/time5a.pr", std::move(body), status);
    Restart();
    for (int i = 0; i < 20 && !Visible("DailyDiamondView"); ++i) Wait(0.1);
    return Player().ListDailyRewardDay.size();
  };

  EXPECT_EQ(start_on_reply("t0=1900000000000", 500), 0) << "an error page decides nothing";
  // 07:59:59 and 08:00 UTC on 20 January.
  EXPECT_EQ(start_on_reply("t0=1800431999000"), 1);
  // One second before 08:00 UTC still counts as the 19th, and the next reply, one second later,
  // brings a new day.
  EXPECT_TRUE(prefs::HasKey("LoginDay_2027-1-19"));
  EXPECT_EQ(start_on_reply("t0=1800432000000"), 2);
  // While the service can be read, the device's own date, the 15th, leaves no mark.
  EXPECT_FALSE(prefs::HasKey("LoginDay_2027-1-15"));

  // This number is too large for a real date, so the day is taken from the device's clock.
  EXPECT_EQ(start_on_reply("t0=9000000000000000000"), 3);
  EXPECT_TRUE(prefs::HasKey("LoginDay_2027-1-15"));
  Quit();
  // The clock is moved while the game is not running. The empty reply names no time, yet the
  // device's new date still brings a fourth day.
  options.devices.clock += std::chrono::seconds(kDay);
  EXPECT_EQ(start_on_reply("", 503), 4);
  EXPECT_THAT(service.Requests(), testing::Each("/cgi-bin/gts/time5a.pr?a=2"));
}

TEST_F(Daily, TheShopLeadsToAMissedDayAndABoughtGiftIsOfferedAtOnce) {
  options.game.settings.purchases = true;
  Start(Saved(true, [] { Player().ListDailyRewardDay = {1, 2}; }));
  Arrive();
  EXPECT_FALSE(Visible(kSide + "btnDiamondGift"));
  PaymentManager::Instance->BuyShopItem(offer::kDiamondGift, [] {});
  Wait(3);
  EXPECT_TRUE(Visible(kSide + "btnDiamondGift"));
  PressIfShown("WindownBoxView/picMask");

  Open<ShopView>();
  Press("ShopView/btnDailyReward");
  // Read after the purchase, so that only the missed day's 50 diamonds can make the difference.
  const int diamonds = Player().Diamond();
  Tap(Cell(1));
  Press(kCollect);
  EXPECT_EQ(Player().Diamond(), diamonds + 50);
}

TEST_F(Daily, TheDiamondGiftPaysOnceADayForThirtyDays) {
  Start(Saved(true, [] {
    Player().SetIsBuyDiamondGift(true);
    prefs::SetData(prefs::DiamondGiftDay, 28);
  }));
  Arrive();
  Press(kSide + "btnDiamondGift");
  EXPECT_EQ(Text(kDiamonds + "lblValue"), "Days collected: 28/30");
  Press(kDiamonds + "btnYes");
  EXPECT_FALSE(Visible(kSide + "btnDiamondGift"));
  // The tap on the mask collects like the button. The balance is returned, so a date that pays
  // nothing repeats the number before it.
  const auto reopen_for = [&](std::string day) {
    Open<DailyDiamondView>(std::move(day), DailyDiamondView::DiamondType::DiamondGift);
    Press("DailyDiamondView/picMask");
    return Player().Diamond();
  };
  EXPECT_EQ(reopen_for("2027-1-15"), 100);

  Restart();
  Arrive();
  EXPECT_FALSE(Visible(kSide + "btnDiamondGift"));
  // The button paid day 29 and this pays day 30, so the 17th finds nothing left.
  EXPECT_EQ(reopen_for("2027-1-16"), 200);
  EXPECT_EQ(reopen_for("2027-1-17"), 200);
  Restart(5 * kDay);
  Arrive();
  EXPECT_FALSE(Visible(kSide + "btnDiamondGift"));
}

TEST_F(Daily, SixVideosPayFourStepsAndTwoChestsAndASeventhNothing) {
  Start(Saved(true));
  Arrive();
  Press(kSide + "btnBoxReward");
  WatchVideo();
  EXPECT_EQ(Player().GetStrengthenItemCount(3001), 1);
  EXPECT_TRUE(Visible(Slot(1, "picIsCollect")));
  EXPECT_FALSE(Visible(Slot(2, "picIsCollect")));

  Restart();
  Arrive();
  Press(kSide + "btnBoxReward");
  // The video watched before the restart still counts.
  EXPECT_EQ(Text(kVideo + "lblVideoCount"), "1/3");
  WatchVideo();
  EXPECT_EQ(Player().Diamond(), 50);
  EXPECT_EQ(WatchVideo(), "Legendary Chest");
  // The third video pays the chest and starts a new round; after the last round the count stays at
  // 3/3 instead.
  EXPECT_EQ(Text(kVideo + "lblVideoCount"), "0/3");
  EXPECT_EQ(Text(kVideo + "lblCount"), "Video chests left: 1");
  EXPECT_FALSE(Visible(Slot(1, "picIsCollect")));
  EXPECT_EQ(Text(Slot(2, "lblNum")), "Gold x" + GameTools::GoldToString(300 * Income()));
  EXPECT_THAT(Overflowing("DailyBoxView"), IsEmpty());

  const double gold = Player().Gold();
  for (int video = 0; video < 3; ++video) WatchVideo();
  EXPECT_EQ(Text(kVideo + "lblVideoCount"), "3/3");
  EXPECT_TRUE(Visible(Slot(3, "picIsCollect")));
  EXPECT_FALSE(Interactable(kVideo + "btnVideo"));
  EXPECT_TRUE(Visible(kSide + "btnBoxReward")) << "the free chest is left";

  // The button is disabled, so the seventh video is reported by raising its event directly.
  Raise(EventNameList::OnViewVideoCallBack, {VOQPoints::ADTrigger::DailyVideoBox, {}});
  EXPECT_FALSE(Visible("WindownBoxView"));
  // 50 from the first round and 30 from the second.
  EXPECT_EQ(Player().Diamond(), 80);
  EXPECT_DOUBLE_EQ(Player().Gold(), gold + 300 * Income());
  EXPECT_THAT(Chests(), ElementsAre(Pair(2004, 1), Pair(2002, 1)));

  Press(kFree + "btnFreeBox");
  EXPECT_FALSE(Visible(kSide + "btnBoxReward"));
  Restart();
  EXPECT_FALSE(Visible(kSide + "btnBoxReward"));
}

TEST_F(Daily, WithPurchasesOnAGiftFollowsTheVideoChests) {
  options.game.settings.purchases = true;
  Start(Saved(true, [] {
    // The keys carry the starting date. The free chest is taken, one video chest is paid and two
    // videos of the next are watched, so a single video finishes the day.
    prefs::SetData("DailyFreeBoxIsCollect_2027-1-15", true);
    prefs::SetData("DailyVideoBoxCollectCount_2027-1-15", 1);
    prefs::SetData("DailyVideoBoxVideoCount_2027-1-15", 2);
  }));
  Arrive();
  Press(kSide + "btnBoxReward");
  WatchVideo();
  EXPECT_FALSE(Visible(kVideo + "btnVideo"));
  EXPECT_TRUE(Visible(kSide + "btnBoxReward"));
  const std::string time_left = Text(kGift + "lblBuyTime");
  Wait(2);
  EXPECT_NE(Text(kGift + "lblBuyTime"), time_left);

  Press(kGift + "picIcon");
  EXPECT_TRUE(Visible("GiftInfoView"));
  Press("GiftInfoView/GroupGift/btnClose");

  // Setting the remaining time to 1 second makes the offer run out while the screen is open;
  // setting it to 100 brings the button back for the purchase.
  Player().SetRewardBoxItemGiftTime(1);
  Wait(2);
  EXPECT_FALSE(Interactable(kGift + "btnBuy")) << "the offer ran out on the screen";
  Player().SetRewardBoxItemGiftTime(100);
  Wait(1.5);

  Tap(kGift + "btnBuy");
  Wait(3);
  EXPECT_THAT(Chests(), Contains(Pair(2003, 1)));
  EXPECT_FALSE(Visible(kGift + "btnBuy"));
  // The free chest, the videos and the gift are all used up by now, so the side button has nothing
  // left to offer.
  EXPECT_FALSE(Visible(kSide + "btnBoxReward"));
}

}  // namespace
}  // namespace deepworks::test

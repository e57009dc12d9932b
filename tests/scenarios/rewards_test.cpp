// The reward pop-up, the money animation, the offline income and the flying reward.

#include "screens/common/rewards.h"

#include <fmt/core.h>

#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "scenarios/scenario.h"
#include "screens/main/home/main_view.h"
#include "screens/main/home/offline_income.h"
#include "screens/shop/rewards/fly_reward_view.h"
#include "services/voq_points.h"

namespace deepworks::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using VOQPoints::ADTrigger;

constexpr int kHour = 3600;
// The seconds of income that every return pays, without cards or research.
constexpr int kWelcome = 3;

class RewardsTest : public Scenario {
 protected:
  // With the workers halted, only rewards change the gold.
  void StartHalted(const SavedGame& saved) {
    // The order matters: the workers are stopped before the gold is noted, or their deliveries
    // would later be counted as rewards. A rate of 0 would make SecondsGained() divide by zero,
    // hence the assertion.
    Start(saved);
    MainView::Current()->StopWork();
    rate_ = NumericalFormula::GetScendGoldByMine(GameTools::NowMineId(), false);
    ASSERT_GT(rate_, 0);
    gold_ = Player().Gold();
  }

  // The gold gained since the last call, in seconds of the site's plain income.
  int SecondsGained() {
    // Moves the mark along with the reading, so a second call without a reward in between gives 0.
    // At a rate of 3 gold per second, 180 more gold reads as 60.
    const double before = std::exchange(gold_, Player().Gold());
    return static_cast<int>(std::lround((gold_ - before) / rate_));
  }

  // Raises the event that reports a watched video without showing one. The tests use it to deliver
  // a late, repeated or foreign callback, which must not pay.
  static void PayVideoAgain(ADTrigger placement) {
    Raise(EventNameList::OnViewVideoCallBack, {placement, {}});
  }

  double rate_ = 0;
  double gold_ = 0;
};

TEST_F(RewardsTest, EachPopUpHasItsOwnTwoSecondsAndItsCloseActionRunsOnce) {
  Start(EarlyGame());
  std::vector<int> closed;
  ShowReward(PictureReward(picture::kPrestige, "first", "details"), [&] { closed.push_back(1); });
  Wait(1.5);
  // Asked for while the first pop-up is still up, so it has to wait its turn. Its missing icon and
  // details must hide the parts that the first one had shown.
  ShowReward(IconReward(nullptr, "second"), [&] {
    closed.push_back(2);
    ShowReward(PictureReward(picture::kBoost, "third"), [&] { closed.push_back(3); });
  });
  EXPECT_EQ(Text("WindownBoxView/picTitle/lblText"), "first");
  EXPECT_EQ(SpriteOf("WindownBoxView/GroupInfo/picBigIcon"), "Texture/prompt/H_cscg_01");
  EXPECT_TRUE(Visible("WindownBoxView/GroupInfo/picDes"));

  // This is 3.9 seconds after the start. The first pop-up ended at 2, and the second is still up
  // because its two seconds began then; counted from its request at 1.5 it would be gone by 3.5.
  Wait(2.4);
  EXPECT_THAT(closed, ElementsAre(1));
  EXPECT_EQ(Text("WindownBoxView/picTitle/lblText"), "second");
  EXPECT_FALSE(Visible("WindownBoxView/GroupInfo/picBigIcon"));
  EXPECT_FALSE(Visible("WindownBoxView/GroupInfo/picDes"));

  // A tap on the mask ends the second pop-up early. Its close action asks for the third, which
  // must then be shown with its full time although the request came from inside a close action.
  Tap("WindownBoxView/picMask");
  Wait(1.9);
  EXPECT_THAT(closed, ElementsAre(1, 2));
  EXPECT_TRUE(Visible("WindownBoxView"));
  Wait(3);
  EXPECT_THAT(closed, ElementsAre(1, 2, 3));
  EXPECT_FALSE(Visible("WindownBoxView"));
}

TEST_F(RewardsTest, AQuitRunsTheCloseActionsOfShownAndWaitingPopUpsOnce) {
  Start({.diamonds = 0});
  // One pop-up is shown and the other waits when the game quits. The different amounts make any
  // mistake visible: 11 means both actions ran once, while 12 or 21 would mean that one ran twice.
  for (const int diamonds : {1, 10}) {
    ShowReward(PictureReward(picture::kNewSite, ""), [=] { Player().AddDiamond(diamonds); });
  }
  Restart();
  EXPECT_EQ(Player().Diamond(), 11);
}

TEST_F(RewardsTest, TheLastMoneyAnimationAskedForPlaysAndEndedEffectsAreReused) {
  constexpr char kAmount[] = "MoneyAnimationView/MoneyAnimation/GroupText/lblAddValue";
  Start(EarlyGame());
  // The second request comes before the first has started to play and replaces it, so there is one
  // effect and it shows 1500 as +1.50K.
  PlayCoins(5);
  Wait(0.4);
  PlayCoins(1500);
  Wait(0.6);
  EXPECT_EQ(Text(kAmount), "+1.50K");
  EXPECT_FALSE(Game().Find("MoneyAnimationView/MoneyAnimation[1]"));

  // By now the first effect is in flight and cannot be replaced, so a second one plays beside it.
  PlayCoins(7);
  Wait(0.6);
  EXPECT_TRUE(Visible("MoneyAnimationView/MoneyAnimation[1]"));
  PlayDiamonds();
  Wait(2.5);
  PlayCoins();
  Wait(0.6);
  EXPECT_TRUE(Visible("MoneyAnimationView/MoneyAnimation"));
  EXPECT_FALSE(Visible(kAmount));
  // Four effects have played by now, but the view holds three children, because the last one took
  // over an effect that had ended.
  EXPECT_EQ(Game().Find("MoneyAnimationView")->ChildCount(), 3);
}

TEST(OfflineGoldTest, EachBoostPaysForAsLongAsItLasted) {
  // A case pays the seconds away plus 3, and for a boost its multiple times the seconds it lasted,
  // capped at the absence. An hour with {4, 7200} gives 3600 + 4 * 3600 + 3 = 18003, and {2, 100}
  // adds 200 to the plain 3603. Boosts add up and do not multiply each other, and an endless one
  // adds nothing here. The last case exceeds 32 bits.
  const std::pair<TimeAway, double> kCases[] = {
      {{0, {{4, 7200}}}, 3},
      {{kHour, {}}, 3603},
      {{kHour, {{4, 7200}}}, 18'003},
      {{kHour, {{2, 100}}}, 3803},
      {{kHour, {{2, 600}, {2, 600}, {10, 60}}}, 6603},
      {{kHour, {{10, GameTools::kEndless}, {4, 0}}}, 3603},
      {{2'000'000'000, {{50, 2'000'000'000}}}, 102'000'000'003},
  };
  for (const auto& [away, seconds] : kCases) EXPECT_EQ(OfflineGold(away, 8, 1, 0), 8 * seconds);
  // The last two arguments act on the part beyond the absence itself: 100 seconds pay 103.75 with
  // them, and would pay 103 with 1 and 0.
  EXPECT_EQ(OfflineGold({100, {}}, 8, 1.5f, 0.25f), 8 * 103.75);
}

class OfflineIncomeTest : public RewardsTest {
 protected:
  static constexpr char kCollect[] = "OffLineRewardView/GroupOffLine/btnCollect";
  static constexpr char kVideo[] = "OffLineRewardView/GroupOffLine/btnVideo";
  static constexpr char kFlown[] = "MoneyAnimationView/MoneyAnimation/GroupText/lblAddValue";

  // Takes the last character of the button's label as a digit, so the offer must be open and its
  // multiple below ten.
  int OfferedMultiple() { return Text(std::string(kVideo) + "/Text").back() - '0'; }
};

TEST_F(OfflineIncomeTest, AShortAbsenceIsPaidAtOnceAndALongerOneIsOffered) {
  StartHalted(EarlyGame());
  // 59 seconds is the longest absence that is paid without asking; from 60 on the gold is held
  // back until the player collects it.
  Away(59);
  EXPECT_FALSE(Visible("OffLineRewardView"));
  EXPECT_EQ(SecondsGained(), 59 + kWelcome);

  Away(60);
  EXPECT_EQ(SecondsGained(), 0);
  EXPECT_EQ(Text("OffLineRewardView/GroupOffLine/picGoldBg/lblGoldValue"),
            GameTools::GoldToString(rate_ * (60 + kWelcome)));
  EXPECT_EQ(Visible("OffLineRewardView/GroupOffLine/lblRandomDes"), OfferedMultiple() > 2);
  EXPECT_THAT(Overflowing("OffLineRewardView"), IsEmpty());
  Tap(kCollect);
  // The offer has been collected, so a video that reports back now must neither pay nor show a
  // reward.
  PayVideoAgain(ADTrigger::OffLine);
  EXPECT_EQ(SecondsGained(), 60 + kWelcome);
  EXPECT_FALSE(Visible("OffLineRewardView"));
  EXPECT_FALSE(Visible("WindownBoxView"));
  EXPECT_THAT(Calls("partner"), Contains(StartsWith("rodivLogEvent(Click_3")));
  Wait(0.6);
  EXPECT_EQ(Text(kFlown), "+" + GameTools::GoldToString(rate_ * (60 + kWelcome)));
}

TEST_F(OfflineIncomeTest, BoostsThatRanOutWhileTheGameWasClosedPayOnlyThatOnce) {
  SavedGame saved = EarlyGame();
  saved.seconds_away = kHour;
  saved.adjust = [] {
    Player().DicUseStrengthenItem[2] = 500;
    Player().SetDoubleIncomeTime(100);
  };
  StartHalted(saved);
  Tap(kCollect);
  // The hour, 2 * 500 for the boost, 2 * 100 for the doubled income and the welcome make 4803
  // seconds. The absence of 30 seconds that follows finds both used up and pays 33.
  EXPECT_EQ(SecondsGained(), kHour + 2 * 500 + 2 * 100 + kWelcome);
  Wait(1);
  Away(30);
  EXPECT_EQ(SecondsGained(), 30 + kWelcome);
}

TEST_F(OfflineIncomeTest, ASecondAbsenceJoinsTheOfferAndTheVideoMultipliesItOnce) {
  StartHalted(EarlyGame());
  Player().ScienceCoinAttribute.OffLineRewardGold = 0.5f;
  Away(kHour);
  const int multiple = OfferedMultiple();
  // With the partner refusing, the tap shows no video, so the offer must stay open and unpaid for
  // the next absence to join it.
  Game().Devices().bridge.partner = platform::Conduct::kRefusing;
  Tap(kVideo);
  Away(600);
  EXPECT_EQ(SecondsGained(), 0);
  // The multiple is kept when the offer grows, so leaving and returning does not draw a new one.
  EXPECT_EQ(OfferedMultiple(), multiple);
  EXPECT_EQ(Text("OffLineRewardView/GroupOffLine/lblTime"), GameTools::TimeToString(kHour + 600));

  Game().Devices().bridge.partner = platform::Conduct::kWilling;
  Tap(kVideo);
  Wait(0.5);
  // Both absences bring their own welcome, and the research adds its half to the multiple: with 2
  // this is 4206 * 2.5 = 10515.
  EXPECT_EQ(SecondsGained(), (kHour + 600 + 2 * kWelcome) * (multiple + 0.5));
  Wait(0.2);
  EXPECT_TRUE(Visible("MoneyAnimationView/MoneyAnimation"));
  EXPECT_FALSE(Visible(kFlown)) << "the coins fly without an amount";
  PayVideoAgain(ADTrigger::OffLine);
  EXPECT_EQ(SecondsGained(), 0);
  EXPECT_TRUE(Visible("WindownBoxView"));
}

TEST_F(OfflineIncomeTest, AnOfferThatIsCutOffIsPaidOnceUnmultiplied) {
  StartHalted(EarlyGame());
  const std::function<void()> kCuts[] = {
      [this] { Restart(); },
      [this] {
        Kill();
        Start();
      },
      [this] {
        GameManager::Instance().LoadGame();
        FinishLoading();
      },
  };
  for (const auto& cut : kCuts) {
    Away(kHour);
    // Gives the running game a second before the cut, since a kill keeps just what is already in
    // the data folder.
    Wait(1);
    cut();
    // The reload puts the workers back to work, so they are halted again before the gold is read.
    MainView::Current()->StopWork();
    EXPECT_FALSE(Visible("OffLineRewardView"));
    // The loading is a short absence too.
    EXPECT_NEAR(SecondsGained(), kHour + 2 * kWelcome + 1, 1);
  }
  // One more start pays just its own short absence, which shows that the offer was removed once it
  // was paid.
  Restart();
  EXPECT_NEAR(SecondsGained(), kWelcome + 1, 1);
}

TEST_F(OfflineIncomeTest, AnOfferGoesToTheContinentThatEarnedIt) {
  SavedGame saved = EarlyGame();
  // Put in front because the last site of the list is the one being played.
  saved.sites.insert(saved.sites.begin(), {.id = 6, .layers = 0});
  StartHalted(saved);
  Away(kHour);
  GameManager::Instance().ChangeMine(6, false);
  FinishLoading();
  EXPECT_EQ(Player().Gold(), *saved.gold);
  // The gold of the other continent is untouched, and the offer is added to the mark from
  // StartHalted() on the continent where it was earned.
  EXPECT_DOUBLE_EQ(Player().GetGoldByMainID(1), gold_ + rate_ * (kHour + kWelcome));
}

TEST_F(OfflineIncomeTest, AnOfferForAContinentThatDoesNotExistIsReportedAndPaidHere) {
  StartHalted(EarlyGame());
  for (const int mainland : {0, 99}) {
    // Emptied first, so that the 500 found after the restart can only be the stored offer and not
    // older gold.
    Player().AddGold(-Player().Gold());
    PlayerPrefsTools::SetData("OfflineOfferGold", 500.0);
    PlayerPrefsTools::SetData("OfflineOfferMainland", mainland);
    Restart();
    // Reading the problems also takes them, so the destructor of the scenario does not fail on the
    // expected one.
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("OfflineOfferMainland")));
    EXPECT_GE(Player().Gold(), 500);
    EXPECT_FALSE(PlayerPrefsTools::HasKey(PlayerPrefsTools::PlayerInfo_GoldByMain(mainland)));
  }
}

class FlyingRewardTest : public RewardsTest {
 protected:
  static constexpr char kGoldVideo[] = "FlyRewardView/GroupBuyInfo/GroupInfo/GroupVideo/btnVideo";

  // The button in flight, or nothing.
  std::string Flying() {
    for (const char* side : {"Left", "Right"}) {
      for (int kind = 1; kind <= 5; ++kind) {
        auto path = fmt::format("MainView/GroupButton/Group{}Reward/btnReward{}", side, kind);
        if (Visible(path)) return path;
      }
    }
    return {};
  }

  // Steps in whole seconds and gives up at 60, so a reward that does not come gives a wrong number
  // instead of an endless loop. The result is 0 if one is already in flight.
  int TicksUntilFlight() {
    int ticks = 0;
    for (; Flying().empty() && ticks < 60; ++ticks) Wait(1);
    return ticks;
  }

  // Gives the kind of the reward.
  char Catch() {
    // Call this while a reward is in flight, and at least three seconds before it leaves: the kind
    // is read from the last character of the path, which an empty path does not have.
    Wait(3);
    const std::string button = Flying();
    Tap(button);
    return button.back();
  }
};

TEST_F(FlyingRewardTest, ItRunsItsCycleOfThreeOnceTheFourthLayerIsOpen) {
  StartHalted(EarlyGame());
  Wait(25);
  EXPECT_THAT(Flying(), IsEmpty());
  PlayerPrefsTools::SetOnce(GuideGameState::GetOpenMinerLayerKey(4));
  EXPECT_EQ(TicksUntilFlight(), 20);
  // One that is missed comes back, and the cycle has not moved on.
  while (!Flying().empty()) Step();
  EXPECT_NEAR(TicksUntilFlight(), 20, 1);

  for (const char kind : {'1', '2'}) {
    EXPECT_EQ(Catch(), kind);
    EXPECT_EQ(SecondsGained(), 60);
    // The index of the offers is separate from the cycle: although it is set to 2 here, the kinds
    // still follow as 1, 2, 3.
    GameConfigs::Instance().NowFlyRewardIndex = 2;
    // A caught reward is followed by 40 seconds of rest, a missed one by 20.
    EXPECT_EQ(TicksUntilFlight(), 40);
  }
  EXPECT_EQ(Catch(), '3');
  Wait(0.5);
  // The third kind pays nothing when caught. It opens an offer, and only the video brings its 600
  // seconds.
  EXPECT_EQ(SecondsGained(), 0);
  EXPECT_THAT(Overflowing("FlyRewardView"), IsEmpty());
  Tap(kGoldVideo);
  Wait(0.2);
  EXPECT_EQ(SecondsGained(), 600);
  PayVideoAgain(ADTrigger::FlyReward);
  EXPECT_EQ(SecondsGained(), 0);
  EXPECT_EQ(GameConfigs::Instance().NowFlyRewardIndex, 3);
  EXPECT_EQ(TicksUntilFlight(), 40);
  EXPECT_EQ(Catch(), '1');
}

TEST_F(FlyingRewardTest, TheDiamondOfferPaysWhatItShowsOnceAndOnlyForItsOwnVideo) {
  constexpr char kOffer[] = "FlyRewardView/GroupBuyInfo/GroupInfo/GroupVideoDiamond";
  StartHalted(EarlyGame());
  const int before = Player().Diamond();
  Open<FlyRewardView>(false);
  Tap("FlyRewardView/GroupBuyInfo/btnClose");
  EXPECT_EQ(GameConfigs::Instance().NowFlyRewardIndex, 0);

  Open<FlyRewardView>(true);
  EXPECT_FALSE(Visible(kGoldVideo));
  const int shown = std::stoi(Text(std::string(kOffer) + "/lblDiamondValue"));
  EXPECT_TRUE(shown >= 10 && shown <= 20) << shown;
  // This callback belongs to the gold offer, while the diamond offer is open. The sums below show
  // that it paid neither diamonds nor gold.
  PayVideoAgain(ADTrigger::FlyReward);
  Tap(std::string(kOffer) + "/btnVideo");
  Wait(0.2);
  EXPECT_EQ(Player().Diamond(), before + shown);
  PayVideoAgain(ADTrigger::FlyRewardDiamon);
  EXPECT_EQ(Player().Diamond(), before + shown);
  EXPECT_EQ(SecondsGained(), 0);
  EXPECT_FALSE(Visible("FlyRewardView"));
}

}  // namespace
}  // namespace deepworks::test

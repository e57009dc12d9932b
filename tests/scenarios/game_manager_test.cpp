/*
 * Checks what the game manager does as time passes and when reward videos end: it runs countdowns,
 * offers level-ups and passes finished videos on. The tests put values into the player's data, let
 * time pass with Wait while the game runs or with Away while it does not, and read the values
 * back. Counter tells how often an event was raised, and WatchVideo sends a video the whole way
 * through the SDK manager. The last test uses a plain Scenario, because it needs a game that is
 * still loading.
 */
#include <set>

#include "data/production_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "engine/ui/button.h"
#include "framework/guide_game_state.h"
#include "scenarios/bare_game.h"
#include "services/sdk_manager.h"

namespace deepworks::test {
namespace {

namespace prefs = PlayerPrefsTools;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using VOQPoints::ADTrigger;

class Counter : public Tracked {
 public:
  // Takes an event with any payload, since Add ignores what is sent.
  template <typename Payload>
  explicit Counter(Event<Payload> event) : subscription_(Subscribe(event, this, &Counter::Add)) {}

  int count = 0;

 private:
  void Add() { ++count; }

  // Declared after count, so it is created once the number is ready and is gone before the number
  // is.
  Subscription subscription_;
};

class GameManagerTest : public BareGame {
 protected:
  // Gives all countdowns the same value, so that one number describes them later. The first layer
  // must have a manager at work, or there is no skill to cool down.
  static void SetCountdowns(int seconds) {
    Playerinfo& player = Player();
    // Just the first entry is to run down. The endless one and the one already at zero must stay
    // as they are.
    player.DicUseStrengthenItem = {{2, seconds}, {4, GameTools::kEndless}, {10, 0}};
    player.SetDoubleIncomeTime(seconds);
    player.SetLimitedTimeGiftTime(seconds);
    player.SetRerollExpeditionsCDTime(seconds);
    player.SetIsCanBuyRewardBoxGift(true);
    player.SetRewardBoxItemGiftTime(seconds);
    // The countdown for the diamond video runs while this flag is set, and reaching zero clears
    // it.
    prefs::SetData(prefs::DoubleRewardVideoDiamonToDay, true);
    player.SetDoubleRewardVideoDiamondRefreshTime(seconds);
    player.StartExplore(player.OnObtainSelectExploreList().front());
    player.NowExploreData()->SetTime(seconds);
    Layer(1).NowWorkAdmin()->SetSkillCD(seconds);
  }

  static void ExpectCountdowns(int seconds) {
    Playerinfo& player = Player();
    EXPECT_THAT(player.DicUseStrengthenItem,
                ElementsAre(Pair(2, seconds), Pair(4, GameTools::kEndless), Pair(10, 0)));
    EXPECT_THAT((std::array{player.DoubleIncomeTime(), player.LimitedTimeGiftTime(),
                            player.RerollExpeditionsCDTime(), player.RewardBoxItemGiftTime(),
                            player.DoubleRewardVideoDiamondRefreshTime(),
                            player.NowExploreData()->Time(), Layer(1).NowWorkAdmin()->SkillCD()}),
                testing::Each(seconds));
  }

  // Each call adds a button of its own for the advertisement to belong to. The half second gives
  // the video time to end and its callback time to arrive.
  void WatchVideo(ADTrigger placement, std::optional<int> argument = {}) {
    Node& node = Game().GetEngine().Root().AddChild("btnVideo");
    SDKManager::Instance->ShowRewardAd(placement, node.Add<Button>(), argument);
    Wait(0.5);
  }
};

TEST_F(GameManagerTest, TicksAndPausesRunEveryCountdownDownToZero) {
  Start({.sites = {{.layers = 3, .managers = true}}});
  SetCountdowns(100);
  const Counter ended(EventNameList::OnEndExplore);
  Wait(3);
  ExpectCountdowns(97);
  Away(90);
  ExpectCountdowns(7);
  EXPECT_EQ(ended.count, 0);
  // Only 7 seconds are left, so 90 away must stop at 0 and not reach -83. The two seconds after it
  // would show an expedition that ends twice.
  Away(90);
  Wait(2);
  ExpectCountdowns(0);
  EXPECT_EQ(ended.count, 1);
  EXPECT_FALSE(prefs::GetBool(prefs::DoubleRewardVideoDiamonToDay));
}

TEST_F(GameManagerTest, CountdownsThatHaveNotBegunWait) {
  Start();
  Player().SetLimitedTimeGiftTime(100);
  Player().SetRewardBoxItemGiftTime(100);
  Player().SetDoubleRewardVideoDiamondRefreshTime(100);
  Wait(1);
  Away(50);
  // One tick takes 100 to 99, and the 50 seconds away take nothing.
  EXPECT_EQ(Player().LimitedTimeGiftTime(), 99) << "only ticks count before the third layer";
  EXPECT_EQ(Player().RewardBoxItemGiftTime(), 100);
  EXPECT_EQ(Player().DoubleRewardVideoDiamondRefreshTime(), 100);
}

TEST_F(GameManagerTest, ASkillThatEndsStartsItsWholeCooldown) {
  Start({.sites = {{.managers = true}}});
  Administrators& admin = *Lift().AdminAt(1);
  admin.SetSkillTime(1);
  Wait(1);
  // The full length is read from the game as the skill ends, so the test holds whatever the tables
  // say.
  const int cooldown = admin.SkillCD();
  EXPECT_TRUE(admin.IsCD());
  Wait(1);
  EXPECT_EQ(admin.SkillCD(), cooldown - 1);

  admin.SetSkillCD(0);
  admin.SetSkillTime(10);
  // The skill had 10 seconds left, but the other 40 are not taken off the cooldown.
  Away(50);
  EXPECT_EQ(admin.SkillCD(), cooldown);
}

TEST_F(GameManagerTest, LevelsAreOfferedEveryThirtyFirstTickOnceTheFourthLayerIsOpen) {
  Start({.sites = {{.layers = 3}}});
  const Counter offers(EventNameList::OnVideoLevelUp);
  // These forty ticks must not count towards the first offer, which still takes 31 ticks after the
  // layer opens.
  Wait(40);
  prefs::SetOnce(GuideGameState::GetOpenMinerLayerKey(4));
  for (const int count : {1, 2}) {
    Wait(30);
    EXPECT_EQ(offers.count, count - 1);
    Wait(1);
    EXPECT_EQ(offers.count, count);
  }
}

TEST_F(GameManagerTest, OnlyTheHaulersAndTheTwoDeepestLayersAreOfferedWhileTheyCanRise) {
  using enum ActorType;
  using Offers = std::set<std::tuple<ActorType, int, std::optional<int>>>;
  Start({.sites = {{.layers = 5}}});
  // Makes an offer due at every tick, in place of every thirty-first.
  GameConfigs::Instance().CheckVideoLevelUpTime = 0;
  const auto draw = [&] {
    Offers drawn;
    for (int tick = 0; tick < 40; ++tick) {
      Wait(1);
      // Taking the offer away leaves room for the next one. Forty draws make it very likely that
      // each candidate turns up, and the set drops repeats.
      if (const auto offer = std::exchange(Manager().VideoLevelUpData, std::nullopt)) {
        drawn.emplace(offer->place.actor, offer->place.layer, offer->slot);
      }
    }
    return drawn;
  };
  const auto raise_to_top = [](ActorType type, int layer) {
    Actor& actor = *GameTools::GetNowActor(type);
    actor.SetLevelAt(layer, actor.DataTemp()->MaxLevel);
  };

  // Slots count from the bottom: layer 5 has slot 0 and layer 4 has slot 1. The haulers have none.
  EXPECT_EQ(draw(), (Offers{{ElevatorWorker, 1, {}},
                            {WarehouseWorker, 1, {}},
                            {MiningArea, 5, 0},
                            {MiningArea, 4, 1}}));
  raise_to_top(ElevatorWorker, 1);
  raise_to_top(WarehouseWorker, 1);
  raise_to_top(MiningArea, 5);
  // Layer 3 does not move up when layer 5 is at its top level, and layer 4 keeps slot 1.
  EXPECT_EQ(draw(), (Offers{{MiningArea, 4, 1}}));
  raise_to_top(MiningArea, 4);
  EXPECT_THAT(draw(), IsEmpty());
}

TEST_F(GameManagerTest, AVideoTravelsToThePartnerAndBackToTheRouting) {
  Start();
  WatchVideo(ADTrigger::MapCollect, 2);
  EXPECT_THAT(Calls("partner"), Contains(HasSubstr("MapCollect")));
  WatchVideo(ADTrigger::VideoAdmin);
  WatchVideo(ADTrigger::Defalut);
  WatchVideo(ADTrigger::BoxItem);
  Raise(EventNameList::OnViewVideoCallBack, {ADTrigger{17}, {}});
  // Of the five videos just two get through to the routing, with their arguments unchanged.
  EXPECT_THAT(videos, ElementsAre(FieldsAre(ADTrigger::MapCollect, 2),
                                  FieldsAre(ADTrigger::VideoAdmin, std::nullopt)));
}

TEST_F(GameManagerTest, TheLevelUpVideoEndsItsOffer) {
  Start();
  Manager().VideoLevelUpData.emplace();
  const Counter over(EventNameList::OnVideoLevelUpOver);
  WatchVideo(ADTrigger::DoubleUp);
  // A video for another placement must leave the offer alone.
  EXPECT_TRUE(Manager().VideoLevelUpData);
  WatchVideo(ADTrigger::ActorLevelUp);
  EXPECT_FALSE(Manager().VideoLevelUpData);
  EXPECT_EQ(over.count, 1);
}

TEST_F(Scenario, AVideoWhoseScreenDoesNotExistDoesNothing) {
  Prepare({.gold = 5});
  Launch();
  // A few steps into loading, there are no screens yet that could answer the callbacks.
  Step(5);
  for (int placement = 0; placement <= static_cast<int>(ADTrigger::FlyRewardDiamon); ++placement) {
    Raise(EventNameList::OnViewVideoCallBack, {ADTrigger{placement}, 1});
  }
  EXPECT_EQ(Player().Gold(), 5);
  FinishLoading();
}

}  // namespace
}  // namespace deepworks::test

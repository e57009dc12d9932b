/*
 * Opens the level-up dialog for one workplace at a time, gains levels by gold or by a video, and
 * compares the dialog's texts with the actor's level, the gold and the diamonds. A test first
 * starts the game through StartWith, because the player, the actors and the configs it then
 * changes belong to the running game. After that it opens the dialog, picks a step, and taps or
 * holds a button. Expected prices come from NumericalFormula and milestones from the actors'
 * tables, so few balance numbers are written out here.
 */
#include <fmt/format.h>

#include <limits>
#include <set>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/game_tools.h"
#include "production/actors/actor.h"
#include "scenarios/scenario.h"
#include "screens/upgrade/level_up/free_levels.h"
#include "screens/upgrade/level_up/level_up_view.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Workplace kLayerOne{ActorType::MiningArea, 1};
constexpr Workplace kLayerTwo{ActorType::MiningArea, 2};
constexpr Workplace kLift{ActorType::ElevatorWorker};
constexpr Workplace kStorehouse{ActorType::WarehouseWorker};

// These strings are built from one another when the program starts, in the order they are
// declared, so kDialog has to stay first, kBuy before kCount and kMilestone before kDiamonds.
const std::string kDialog = "LevelUpView/GroupBackGround/";
const std::string kBuy = kDialog + "GroupBottom/GroupLevelUp/btnLevel";
const std::string kCount = kBuy + "/picBg/lblLevelValue";
const std::string kPrice = kDialog + "GroupBottom/GroupLevelUp/LevelGold/lblGoldValue";
const std::string kVideo = kDialog + "GroupBottom/btnVideo";
const std::string kMilestone = kDialog + "GroupTop/GroupLevel/";
const std::string kDiamonds = kMilestone + "sldLevel/GroupDiamond/picDiamond/lblDiamondValue";

// Nobody is managed unless a test says so, and so the gold changes only by what is bought.
class LevelUp : public Scenario {
 protected:
  // Two layers make both kLayerOne and kLayerTwo exist. The gold is set after the start and so
  // replaces whatever the start gave.
  void StartWith(double gold) {
    Start({.sites = {{.layers = 2}}});
    Player().SetGold(gold);
  }
  void Show(Workplace place) { Open<LevelUpView>(place.actor, place.layer); }
  void Choose(std::string_view step) {
    Tap(fmt::format("{}GroupBottom/GorupLevel/lblLevel_{}", kDialog, step));
  }
  // The button stays down while the time passes. The release at the same point completes a click,
  // which buys once more on top of the repeats.
  void Hold(double seconds) {
    const Vec2 point = Game().Describe(kBuy).rect.Center();
    Game().Touch(0, TouchAction::kDown, point);
    Wait(seconds);
    Game().Touch(0, TouchAction::kUp, point);
  }
  // The offer is stored before the event goes out, so a listener can already find it. It also
  // stays there for a dialog that is opened later.
  static void Offer(const VideoLevelUpOffer& offer) {
    GameManager::Instance().VideoLevelUpData = offer;
    Raise(EventNameList::OnVideoLevelUp, offer);
  }

  // The layer plays no part here: both layers belong to one mining actor, and LevelAt tells them
  // apart.
  static Actor& ActorAt(Workplace place) { return *GameTools::GetNowActor(place.actor); }
  static int Level(Workplace place) { return ActorAt(place).LevelAt(place.layer); }
  // The formula takes the level to reach, not the number of levels: at level 11, Price(place, 10)
  // asks for level 21.
  static double Price(Workplace place, int levels) {
    return NumericalFormula::GetLevelUpSpend(place.layer, Level(place) + levels, place.actor);
  }

  static std::string Stat(int row, std::string_view label) {
    return fmt::format("{}GroupInfo/LevelUpItemValue[{}]/GroupValue/{}", kDialog, row, label);
  }
  // Rows are read until the first one whose label is not visible, so a hidden row ends the list
  // even if others follow.
  std::vector<std::string> Stats(std::string_view label, int first = 0) {
    std::vector<std::string> texts;
    for (int row = first; Visible(Stat(row, label)); ++row) texts.push_back(Text(Stat(row, label)));
    return texts;
  }
  Color ColorOf(const std::string& path) { return Game().Find(path)->At<Label>().GetColor(); }
  float Bar(const char* name) { return Game().Find(kMilestone + name)->At<Slider>().Value(); }
};

TEST_F(LevelUp, EachStepChargesAndGrantsWhatItShows) {
  StartWith(0);
  for (const Workplace place : {kLayerTwo, kLift, kStorehouse}) {
    Show(place);
    for (const auto& [step, levels] : {std::pair{"1", 1}, {"10", 10}, {"50", 50}, {"Max", 7}}) {
      SCOPED_TRACE(fmt::format("actor {}, step {}", static_cast<int>(place.actor), step));
      const int level = Level(place);
      const double price = Price(place, levels);
      // Halfway between the price of this step and that of one level more. The gold thus covers
      // the step but no further level, which is what makes Max come out at 7.
      const double gold = (price + Price(place, levels + 1)) / 2;
      Player().SetGold(gold);
      Choose(step);
      EXPECT_EQ(Text(kCount), fmt::format("Level up x{}", levels));
      EXPECT_EQ(Text(kPrice), GameTools::GoldToString(price));
      // The total in the first row also depends on the speed and the workers of the present level.
      const std::vector<std::string> promised = Stats("lblAddValue", 1);
      // The first row is left out of the count, so the lift shows four rows in all and the other
      // places five.
      EXPECT_EQ(promised.size(), place == kLift ? 3 : 4);

      Tap(kBuy);
      EXPECT_EQ(Level(place), level + levels);
      EXPECT_EQ(Player().Gold(), gold - price);
      // The added values are the totals after the purchase, not differences, so they must reappear
      // word for word as the present values.
      EXPECT_EQ(Stats("lblValue", 1), promised);
      // What is left is half the cost of one more level, too little even for a step of 1.
      EXPECT_FALSE(Interactable(kBuy));
      EXPECT_NE(ColorOf(kPrice), kWhite);
    }
    EXPECT_EQ(Text(kCount), "Level up x1") << "Max offers one level when the gold covers none";
  }
  // Layer one shares its actor with layer two, whose purchases must not spill over to it.
  EXPECT_EQ(Level(kLayerOne), 1);
  // The start at level 1 and the four steps give 1 + 1 + 10 + 50 + 7 = 69.
  EXPECT_EQ(Text(kDialog + "lblTitle"), "Storehouse Lv.69");
}

TEST_F(LevelUp, RemembersTheStepOfEachKindOfActor) {
  StartWith(0);
  Show(kLayerOne);
  Choose("50");
  // The result is dropped on purpose: reading the calls clears the sounds made so far, so the next
  // read tells only of the second choice.
  Calls("audio");
  Choose("50");
  EXPECT_THAT(Calls("audio"), IsEmpty());
  Tap(kDialog + "btnClose");

  Show(kLift);
  EXPECT_EQ(Text(kCount), "Level up x1");
  Tap(kDialog + "btnClose");
  // Rows count from 0, so this is layer 2. The step was chosen at layer 1 and still holds, since
  // it is kept by kind of actor and not by layer.
  Tap("MainView/Scroll View/Viewport/Content/GroupMine/MineItem[1]/btnLevelUp");
  EXPECT_EQ(Text(kCount), "Level up x50");
  EXPECT_EQ(Text(kDialog + "lblTitle"), "Diggers · Layer 2 Lv.1");
}

TEST_F(LevelUp, NamesTheNextDiamondsAndPaysEveryMilestonePassed) {
  StartWith(1e30);
  const WorkerDataModule& table = *ActorAt(kLayerOne).DataTemp();
  const int first = table.DicRewardDiamondLevel.at(1)[1];
  Show(kLayerOne);
  EXPECT_EQ(Text(kMilestone + "lblPrompt"), fmt::format("Next reward at level {}.", first));
  EXPECT_EQ(Text(kDiamonds), fmt::to_string(table.DicRewardDiamondValue.at(1)));
  EXPECT_EQ(Bar("sldLevel"), 0);
  // The bar runs from level 1 to the first milestone. Were that at level 10, one level would fill
  // 1/9 of it.
  EXPECT_FLOAT_EQ(Bar("sldAddLevel"), 1.0f / static_cast<float>(first - 1));
  Tap(kBuy);
  EXPECT_EQ(Player().Diamond(), 0);

  const int due = table.DicRewardDiamondValue.at(1) + table.DicRewardDiamondValue.at(2);
  // Price counts from the present level, now 2, so the gold reaches two levels past the second
  // milestone and a single purchase passes both.
  Player().SetGold(Price(kLayerOne, table.DicRewardDiamondLevel.at(2)[1]));
  Choose("Max");
  EXPECT_EQ(Text(kDiamonds), fmt::to_string(due));
  EXPECT_EQ(Bar("sldAddLevel"), 1);
  Tap(kBuy);
  EXPECT_EQ(Player().Diamond(), due);
  EXPECT_TRUE(Visible("MoneyAnimationView"));
}

TEST_F(LevelUp, HoldingRepeatsUntilTheReleaseOrTheEndOfTheGold) {
  StartWith(0);
  Show(kLift);
  // Enough to go from level 1 to level 7, with 1 gold to spare.
  Player().SetGold(Price(kLift, 6) + 1);
  Hold(0.75);
  EXPECT_EQ(Level(kLift), 5) << "at 0.5, 0.6 and 0.7 seconds, and at the release";
  Wait(1);
  EXPECT_EQ(Level(kLift), 5);

  // Held this long the button would repeat far more often, but the gold covers only two more
  // levels, from 5 to 7.
  Hold(1.5);
  EXPECT_EQ(Level(kLift), 7);
  // Six separate purchases add rounding errors, hence the tolerance.
  EXPECT_NEAR(Player().Gold(), 1, 1e-6);
}

TEST_F(LevelUp, StopsAtTheLastLevelAndWithdrawsTheVideo) {
  StartWith(1e200);
  const int last = ActorAt(kLayerOne).DataTemp()->MaxLevel;
  // With ten levels left, a step of 50 is cut to 10, and so is its price.
  ActorAt(kLayerOne).SetLevelAt(1, last - 10);
  Offer({kLayerOne, 0});
  Show(kLayerOne);
  Choose("50");
  EXPECT_EQ(Text(kPrice), GameTools::GoldToString(Price(kLayerOne, 10)));
  EXPECT_TRUE(Visible(kVideo));

  Tap(kBuy);
  EXPECT_EQ(Level(kLayerOne), last);
  EXPECT_EQ(Text(kPrice), "0");
  // The gold is still plentiful, so only the last level can have disabled the button.
  EXPECT_FALSE(Interactable(kBuy));
  EXPECT_FALSE(Visible(kVideo));
}

TEST_F(LevelUp, AVideoGrantsTheLevelsItShowsOnceAndOnlyWhereOffered) {
  StartWith(0);
  const int milestone = ActorAt(kLayerOne).DataTemp()->DicRewardDiamondLevel.at(1)[1];
  // One level short of the milestone, so that even a single free level passes it and pays
  // diamonds.
  ActorAt(kLayerOne).SetLevelAt(1, milestone - 1);
  Show(kLayerTwo);
  EXPECT_FALSE(Visible(kVideo));
  // The open dialog is for the other layer of the same actor, so comparing the kind of actor alone
  // would show the button wrongly.
  Offer({kLayerOne, 1});
  EXPECT_FALSE(Visible(kVideo));
  Show(kLift);
  EXPECT_FALSE(Visible(kVideo));

  Show(kLayerOne);
  Choose("10");
  const std::string offered = Text(kVideo + "/lblLevelUp");
  const std::string diamonds = Text(kDiamonds);
  Tap(kVideo);
  Wait(0.5);
  EXPECT_FALSE(Visible(kVideo)) << "the video has paid";
  // The partner reports the same video again.
  Game().Partner("ActorLevelUp|0");
  Step();
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("\"ActorLevelUp|0\" is for no video")));
  // The levels gained since the start equal the count shown, so the second report added nothing.
  EXPECT_EQ(offered, fmt::format("Level up x{}", Level(kLayerOne) - (milestone - 1)));
  EXPECT_EQ(fmt::to_string(Player().Diamond()), diamonds);
  EXPECT_EQ(Player().Gold(), 0);
  EXPECT_FALSE(Visible(kVideo));
  EXPECT_EQ(Text(kCount), "Level up x10");
}

TEST_F(LevelUp, AFreeLevelUpOfAnyCountStopsAtTheLastLevel) {
  StartWith(0);
  // Added to a level of 1 this overflows an int, so a plain sum would not stop at the last level.
  constexpr int kMost = std::numeric_limits<int>::max();
  GameConfigs::Instance().MineVideoMaxLevelUp = {kMost};
  GameConfigs::Instance().DicVideoLevelUp = {{{0, -1}, {kMost, kMost}}};
  for (const VideoLevelUpOffer offer : {VideoLevelUpOffer{kLayerTwo, 0}, {kStorehouse}}) {
    SCOPED_TRACE(static_cast<int>(offer.place.actor));
    // Read anew for each offer, as the first one has already paid diamonds.
    const int diamonds = Player().Diamond();
    Offer(offer);
    Show(offer.place);
    EXPECT_EQ(Text(kVideo + "/lblLevelUp"), fmt::format("Level up x{}", kMost));
    Tap(kVideo);
    Wait(0.5);
    EXPECT_EQ(Level(offer.place), ActorAt(offer.place).DataTemp()->MaxLevel);
    EXPECT_GT(Player().Diamond(), diamonds) << "the milestones passed pay";
    EXPECT_EQ(Player().Gold(), 0);
  }
}

TEST_F(LevelUp, NoVideoIsOfferedForALevelThatNoBandHolds) {
  StartWith(0);
  // The band starts at 500 while the storehouse is at level 1, so there is no count to draw.
  GameConfigs::Instance().DicVideoLevelUp = {{{500, -1}, {1, 1}}};
  const std::string marker =
      "MainView/Scroll View/Viewport/Content/GroupTop/GroupWarehouse/btnLevelUp/picFree";
  Offer({kStorehouse});
  EXPECT_TRUE(Visible(marker));
  Show(kStorehouse);
  EXPECT_FALSE(Visible(kVideo));
  EXPECT_FALSE(Visible(marker)) << "nor is it marked";
}

// Offers come every half minute, and each draws its levels anew, also while a video plays.
TEST_F(LevelUp, AVideoPaysTheLevelsThatItsButtonShowedWhenItWasAskedFor) {
  StartWith(0);
  Game().Devices().bridge.partner = platform::Conduct::kSilent;
  Offer({kLift});
  Show(kLift);
  const std::string asked = Text(kVideo + "/lblLevelUp");
  Tap(kVideo);
  // A new draw may give the same count again, hence up to 100 tries; the assertion below stops the
  // test if none differed.
  for (int i = 0; i < 100 && Text(kVideo + "/lblLevelUp") == asked; ++i) Offer({kLift});
  ASSERT_NE(Text(kVideo + "/lblLevelUp"), asked);

  const int level = Level(kLift);
  // The late answer to the video that was asked for before the offers changed.
  Game().Devices().bridge.Send({"RidorSdkUtil", "OnAdCallback", "ActorLevelUp|0"});
  Step(2);
  EXPECT_EQ(fmt::format("Level up x{}", Level(kLift) - level), asked);
}

TEST_F(LevelUp, DrawsTheFreeLevelsFromTheRangeOfTheLevelOrTheLayer) {
  StartWith(0);
  const auto counts = [](const VideoLevelUpOffer& offer, int level) {
    std::set<int> drawn;
    // If three counts are equally likely, 200 draws miss one of them with a chance far below one
    // in a billion. The set also sorts them, as ElementsAre needs.
    for (int i = 0; i < 200; ++i) drawn.insert(DrawFreeLevels(offer, level, 800));
    return drawn;
  };
  // Levels 300 and 301 fall into different bands, so the upper end of a band still belongs to it.
  EXPECT_THAT(counts({kLift}, 300), ElementsAre(3, 4, 5));
  EXPECT_THAT(counts({kLift}, 301), ElementsAre(1, 2, 3));
  EXPECT_THAT(counts({kStorehouse}, 500), ElementsAre(1, 2, 3));
  EXPECT_THAT(counts({kStorehouse}, 501), ElementsAre(1));
  // The storehouse is at the last level given to the draw, 800, so no level is left to grant.
  EXPECT_THAT(counts({kStorehouse}, 800), ElementsAre(0));
  EXPECT_THAT(counts({kLayerTwo, 0}, 1), ElementsAre(1, 2, 3));
  EXPECT_THAT(counts({kLayerOne, 1}, 700), ElementsAre(3, 4, 5));
}

TEST_F(LevelUp, ARunningSkillLightsItsOwnStat) {
  StartWith(0);
  constexpr int kLiftSpeedManager = 10;
  constexpr int kSpeedRow = 2;
  Administrators& manager = *ActorAt(kLift).AddAdministrators(
      0, false, 1, GetDataModule<AdministratorsDataModule>()->GetDataByID(kLiftSpeedManager));
  manager.OnUseSkill();
  Show(kLift);
  for (int row = 0; row < 4; ++row) {
    // The comparison works both ways: the speed row must be coloured and the other three must stay
    // white.
    EXPECT_EQ(ColorOf(Stat(row, "lblValue")) != kWhite, row == kSpeedRow) << row;
  }
  // Cuts the skill to one second, which the wait outlasts. The dialog stays open, so it has to
  // drop the colour by itself.
  manager.SetSkillTime(1);
  Wait(2);
  EXPECT_EQ(ColorOf(Stat(kSpeedRow, "lblValue")), kWhite);
}

TEST_F(LevelUp, ShowsTheRoleCardOnceEveryActorHasOneAndFitsLateNumbers) {
  StartWith(0);
  Show(kLift);
  EXPECT_EQ(SpriteOf(kDialog + "GroupTop/picHead"), "Texture/Public/Haulier_1_1");
  EXPECT_FALSE(Visible(kDialog + "GroupTop/GroupHead"));

  for (const auto& card : GetDataModule<RoleCardDataModule>()->listData) {
    Player().AddRoleCard(card.Data.ID, 30);
    Player().OnSelectRoleCard(card.ActorType, card.GradeType, card.Data.ID);
  }
  // A high level and a step of 50 give long numbers for the check of overflowing texts.
  ActorAt(kLift).SetLevel(2000);
  Show(kLift);
  Choose("50");
  EXPECT_FALSE(Visible(kDialog + "GroupTop/picHead"));
  EXPECT_EQ(SpriteOf(kDialog + "GroupTop/GroupHead/picIconBg/picIcon"),
            "Texture/Public/card_lift_10");
  EXPECT_THAT(Overflowing("LevelUpView"), IsEmpty());
}

}  // namespace
}  // namespace deepworks::test

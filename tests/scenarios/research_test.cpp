/*
 * Plays the research screen like a player, by tapping nodes and buttons and then reading labels,
 * fill amounts and rectangles from the screen and coins, diamonds and levels from the player's
 * data. StartWith() must come first where the screen is reached through the map; the lock test
 * opens the view directly because it starts without the unlock flag. Select() brings a node into
 * the detail panel, and Raise() then taps the step button there. Benefit() turns a node's effect
 * into one number that grows when the research helps, so that one loop can judge the whole table.
 */
#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "data/upgrade_modules.h"
#include "driver/guide_follower.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "engine/ui/image.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/mining_area.h"
#include "scenarios/scenario.h"
#include "screens/upgrade/research/science_coin_view.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kView = "ScienceCoinView";
const std::string kTree = kView + "/GroupScienceCoin/ScienceCoin";
const std::string kDetail = kView + "/GroupBottom";
const std::string kStep = kDetail + "/btnUnlock";
const std::string kBuy = kView + "/GroupBuy/GroupInfo";
const std::string kReset = kView + "/GroupTop/btnReset";
const std::string kConfirmReset = kView + "/GroupReset/GroupInfo/btnYes";

// The hundreds of an id give the branch: 101 becomes Branch1/Node101 and 301 becomes
// Branch3/Node301.
std::string NodePath(int id) { return fmt::format("{}/Branch{}/Node{}", kTree, id / 100, id); }

class ResearchScreen : public Scenario {
 protected:
  // With research unlocked, and this many of each continent's coins.
  void StartWith(int coins, int diamonds = 0) {
    Start({.sites = {{.id = 6, .managers = true},
                     {.id = 11, .managers = true},
                     {.layers = 5, .managers = true}},
           .diamonds = diamonds,
           .flags = {PlayerPrefsTools::OnScienceCoinUnlock},
           .adjust = [coins] {
             for (const int continent : {1, 2, 3}) Player().AddScienceCoin(continent, coins);
           }});
    Tap("MainView/GroupBottom/Right/btnMap");
    Wait(1.5);
    Tap("MapView/GroupMap/Map/btnScienceCoin");
  }

  void Select(int id) {
    Tap(NodePath(id) + "/picBg");
    Wait(0.25);
  }

  // Selects the node once and taps the step button once per level without checking that a tap
  // succeeded. With too few coins the tap brings up the purchase panel instead, which the buying
  // test relies on.
  void Raise(int id, int levels = 1) {
    Select(id);
    for (int level = 0; level < levels; ++level) Tap(kStep);
  }

  // Reads the player's data and not the screen, so it also shows after a restart whether a level
  // was stored.
  static int Level(int id) { return Player().GetScienceCoinDataByID(id)->Level(); }

  // A star holds two levels and fills by halves: level 3 gives 1, 0.5, 0, 0, 0 and level 10 fills
  // all five. The path is relative to the tile, so the same check serves nodes in the tree and the
  // item in the detail panel.
  std::vector<float> Stars(const std::string& tile) {
    std::vector<float> fills;
    for (int star = 1; star <= 5; ++star) {
      const std::string path = fmt::format("{}/GroupStart/objStart{}/picStart", tile, star);
      fills.push_back(Game().Find(path)->At<Image>().FillAmount());
    }
    return fills;
  }
};

TEST_F(ResearchScreen, TheLockNeedsLayerFiveAndTheGoldAndIsLiftedOnce) {
  const double price = GameConfigs::UnlockScienceCoinSpendGold;
  const std::string unlock = kView + "/GroupLock/btnUnlock";
  Start({.gold = price});
  Open<ScienceCoinView>();
  EXPECT_EQ(Text(kView + "/GroupLock/Image (1)/Text"), GameTools::GoldToString(price));
  // The lock must cover the nodes but leave the way out of the screen open.
  EXPECT_FALSE(Tappable(NodePath(101) + "/picBg"));
  EXPECT_TRUE(Tappable(kView + "/btnClose"));
  EXPECT_FALSE(Interactable(unlock));
  // The gold is already exact here, so this flag is the one condition still open. The button has
  // to react while the view stays open, as it does to the gold below.
  PlayerPrefsTools::SetOnce(GuideGameState::GetOpenMinerLayerKey(5));
  EXPECT_TRUE(Interactable(unlock));
  Player().SetGold(price * 0.99);
  EXPECT_FALSE(Interactable(unlock));

  Player().SetGold(price * 1.5);
  Tap(unlock);
  EXPECT_DOUBLE_EQ(Player().Gold(), price * 0.5);
  EXPECT_EQ(Text("WindownBoxView/picTitle/lblText"), "Research unlocked!");
  Restart();
  Open<ScienceCoinView>();
  EXPECT_FALSE(Visible(kView + "/GroupLock"));
}

TEST_F(ResearchScreen, NodesRiseAlongTheirPrerequisitesToTheirTop) {
  StartWith(50);
  EXPECT_FALSE(Visible(kReset));
  Select(102);
  EXPECT_FALSE(Visible(kStep));
  EXPECT_FALSE(Visible(NodePath(102) + "/picCanUnlock"));
  EXPECT_EQ(Text(kDetail + "/lblDes"), "Obstacles take 2.5% less time to clear");

  // A level costs one coin here, so 50 coins become 47, and three levels of 20% make 60%. This is
  // also what opens node 102, whose step button was hidden above.
  Raise(101, 3);
  EXPECT_EQ(Text(kDetail + "/lblDes"), "Green Highlands income +60%");
  EXPECT_EQ(Text(kDetail + "/lblNextLevel"), "Per level: 20%");
  EXPECT_EQ(Text(NodePath(101) + "/picLevelBg/lblLevel"), "Lv.3");
  EXPECT_THAT(Stars(NodePath(101)), ElementsAre(1, 0.5, 0, 0, 0));
  EXPECT_EQ(Text(kView + "/GroupTop/GroupScienceCoin1/picBg/lblValue"), "47");
  EXPECT_TRUE(Visible(NodePath(102) + "/picCanUnlock"));
  EXPECT_FALSE(Visible(NodePath(105) + "/picCanUnlock"));
  EXPECT_TRUE(Visible(kReset));

  // Ten levels are the top of this node: the step button and the line about the next level
  // disappear.
  Raise(102, 10);
  EXPECT_FALSE(Visible(kStep));
  EXPECT_FALSE(Visible(kDetail + "/lblNextLevel"));
  EXPECT_THAT(Stars(kDetail + "/ScienceCoinItem"), ElementsAre(1, 1, 1, 1, 1));

  Tap(kTree + "/picBg");
  Wait(0.25);
  // A tap beside the nodes puts the detail panel away. It then lies wholly outside the view, with
  // its upper bound no higher than the view's lower one.
  EXPECT_GE(Game().Find(kView)->WorldRect().min.y, Game().Find(kDetail)->WorldRect().max.y);
  Restart();
  EXPECT_EQ(Level(102), 10);
}

TEST_F(ResearchScreen, BuysTheMissingCoinsAndPaysTheStepAtOnce) {
  StartWith(5, 999);
  Raise(101);
  Raise(103);
  // The step for 106 finds the coins of continent 1 five short. The price for those is 1000
  // diamonds, so 999 are refused and one more is enough.
  Raise(106);
  EXPECT_EQ(Text(kBuy + "/lblBuyCount"), "You need 5 more");
  EXPECT_EQ(Text(kBuy + "/btnBuy/lblPrice"), "1000");
  Tap(kBuy + "/btnBuy");
  EXPECT_EQ(Level(106), 0);
  EXPECT_EQ(Player().Diamond(), 999);

  Player().AddDiamond(1);
  EXPECT_EQ(Text(kBuy + "/GroupDiamond/picBg/lblValue"), "1000");
  Tap(kBuy + "/btnBuy");
  EXPECT_FALSE(Visible(kBuy));
  EXPECT_EQ(Level(106), 1);
  EXPECT_EQ(Player().Diamond(), 0);
  EXPECT_EQ(Player().GetScienceCoin(1), 0);
  // The five coins from the start and the five bought ones are all spent, because the purchase
  // also pays for the step that was waiting for it.
  EXPECT_EQ(Player().GetConsumeScienceCoin(1), 10);
}

TEST_F(ResearchScreen, AResetRefundsTheCoinsAndTheTreeCanGrowAgain) {
  StartWith(10, 399);
  // Taken before any research, so that the reset can be checked to bring the income back to
  // exactly this figure.
  const double income = NumericalFormula::GetScendGoldByMine(1, true);
  Raise(101, 2);
  Raise(301);
  Tap(kReset);
  // The reset costs 400 diamonds. With 399 nothing changes and the question stays open, so the
  // same button can be tapped again after one more diamond.
  Tap(kConfirmReset);
  EXPECT_EQ(Level(101), 2);

  Player().AddDiamond(1);
  Tap(kConfirmReset);
  EXPECT_EQ(Player().Diamond(), 0);
  EXPECT_EQ(Player().GetScienceCoin(1), 10);
  EXPECT_EQ(Player().GetScienceCoin(3), 10);
  EXPECT_EQ(NumericalFormula::GetScendGoldByMine(1, true), income);
  EXPECT_FALSE(Visible(kReset));
  EXPECT_FALSE(Visible(NodePath(101) + "/picLevelBg"));

  Raise(101);
  EXPECT_EQ(Level(101), 1);
  EXPECT_EQ(PlayerPrefsTools::GetInt("researchnum"), 2);
}

TEST_F(ResearchScreen, ThePointerAloneLeadsToAFirstStep) {
  StartWith(1);
  const int step = static_cast<int>(Guide::kResearch);
  // Clears the stored mark of this guide before it is started, so that the mark cannot stand in
  // its way.
  PlayerPrefsTools::SetData(PlayerPrefsTools::GetGuideKey(step, false), false);
  Guides().StartGuide(Guide::kResearch, true);
  driver::FollowPointer(
      Game(), [] { return Guides().CheckGuidePlay(Guide::kResearch); }, 20);
  EXPECT_EQ(Level(101), 1);
}

// The sum of a figure over the managers that have the skill.
template <typename Figure>
double OfManagers(SkillType skill, Figure figure) {
  double sum = 0;
  for (const auto& [actor, managers] : GetDataModule<AdministratorsDataModule>()->DicData) {
    for (const AdministratorsDataItem* const manager : managers) {
      if (manager->SkillType == skill) sum += (manager->*figure)();
    }
  }
  return sum;
}

// The figure of the game that a kind of research is about, negated where less is better.
double Benefit(const ScienceCoinDataItem& step) {
  using Manager = AdministratorsDataItem;
  const Playerinfo& player = Playerinfo::Instance();
  // A copy, so that the lock type set below is set on this object and not on the layer in play.
  Miner blocked = *GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(8);
  using enum ScienceCoinActionType;
  switch (step.ActionType) {
    case MineIncome:
      return NumericalFormula::GetScendGoldByMine(step.listActionRound.front(), true);
    case RemoveObsTime:
      blocked.SetMineLockType(MineLockType::OnTime);
      // Less time is better, so the sign is turned: a fall from 600 to 585 seconds reads as a rise
      // from -600 to -585.
      return -blocked.UnLockTime();
    case RemoveObsSpend:
      return -blocked.LayerDataTemp()->RemoveObstaclesSpend(1);
    case DoubleVideoTime:
      return player.AddDoubleIncomeTimeValue();
    case DoubleVideoIncome:
      return player.IncomeMultiple();
    case DoubleVideoMaxTime:
      return player.MaxDoubleIncomeTime();
    case ResetGameSpend:
      return -GetDataModule<ResetGameDataModule>()->GetDataByCount(1, 1)->ResetSpend();
    case OffLineRewardGold:
      return player.ScienceCoinAttribute.OffLineRewardGold;
    case AdmiMoveSpeed:
      return OfManagers(SkillType::MoveSpeed, &Manager::GetSkillValue);
    case AdmiWorkSpeed:
      return OfManagers(SkillType::WorkSpeed, &Manager::GetSkillValue);
    case AdmiWorkAbility:
      return OfManagers(SkillType::WorkerAbility, &Manager::GetSkillValue);
    case AdmiSkillTime:
      // The managers of one skill stand for all of them here and in the cooldown below, which is
      // enough to see a change.
      return OfManagers(SkillType::MoveSpeed, &Manager::SkillTime);
    case AdmiCDTime:
      return -OfManagers(SkillType::MoveSpeed, &Manager::SkillCD);
    case HireAdminSpend:
      return -NumericalFormula::GetCreateAdminSpend(ActorType::MiningArea);
    case AdmiLevelUpSpend:
      return OfManagers(SkillType::LevelUpCost, &Manager::GetSkillValue);
  }
  // A kind that no case handles gives 0 both times, so the strict comparison in the test reports
  // it.
  return 0;
}

TEST_F(ResearchScreen, EveryNodeOfTheTableCanBeResearchedAndHelps) {
  StartWith(1000);
  // Nodes are raised one level in the order of the list, so a node must come after those it
  // depends on. One that is still closed would stay at level 0 and fail. The reference shows the
  // new level after the tap.
  for (const ScienceCoinData& node : Player().listScienceCoinData) {
    SCOPED_TRACE(node.Id());
    // Fetched before the raise and used for both measurements; asking again afterwards would give
    // the data of the following level.
    const ScienceCoinDataItem& step = *node.GetNextDataTempLevel();
    const double before = Benefit(step);
    Raise(node.Id());
    EXPECT_EQ(node.Level(), 1);
    EXPECT_GT(Benefit(step), before);
    EXPECT_THAT(Overflowing(kView), IsEmpty());
  }
}

TEST_F(ResearchScreen, TheTreeFollowsDragAndWheelAndCoversATallScreen) {
  // The size has to be set before StartWith(), because the launch builds the game from these
  // options.
  options.devices.size = {360, 840};
  StartWith(0);
  const Rect screen = Game().Find(kView)->WorldRect();
  Rect tree = Game().Find(kTree)->WorldRect();
  // Stores the new rectangle and compares it with the one from the previous call, so every gesture
  // must move the tree further. The margin of 0.01 absorbs rounding at the edges.
  const auto expect_moved_and_covering = [&] {
    const Rect before = std::exchange(tree, Game().Find(kTree)->WorldRect());
    EXPECT_NE(tree.Center(), before.Center());
    EXPECT_TRUE(glm::all(glm::lessThanEqual(tree.min, screen.min + 0.01f)));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(tree.max, screen.max - 0.01f)));
  };
  Game().Drag({350, 100}, {10, 830}, 0.2);
  expect_moved_and_covering();
  // A drag that starts or ends over a node must not count as a tap on it.
  EXPECT_EQ(ViewManager::Instance().GetView<ScienceCoinView>()->SelectItem(), nullptr);
  Game().Wheel({180, 400}, -20);
  expect_moved_and_covering();
}

}  // namespace
}  // namespace deepworks::test

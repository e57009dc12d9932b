// The site overview and the income breakdown.
#include <fmt/core.h>

#include <limits>

#include "economy/administrators.h"
#include "economy/numerical_formula.h"
#include "engine/core/strings.h"
#include "framework/game_tools.h"
#include "production/actors/actor.h"
#include "scenarios/scenario.h"
#include "screens/main/overview/mine_over_view.h"
#include "screens/main/overview/multiple_info_view.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kSections = "MineOverView/GroupBackGround/Scroll View/Viewport/Content/";
const std::string kUseAll = "MineOverView/GroupBackGround/GroupBottom/btnUseSkill";
const std::string kBoosts =
    "MultipleInfoView/GroupInfo/GroupBackGround/Scroll View/Viewport/Content";

// Layers count from 1 and rows from 0, so layer 2 is MineOverItem[1].
std::string Layer(int layer) {
  return fmt::format("{}Mine/MineOverItem[{}]/", kSections, layer - 1);
}

// Dereferences what it finds, so a manager must be at work in that place.
Administrators& ManagerOf(ActorType type, int layer = 1) {
  return *GameTools::GetNowActor(type)->AdminAt(layer);
}

class OverviewTest : public Scenario {
 protected:
  std::string Share(int layer) {
    return Text(Layer(layer) + "GroupAllWorkerAbility/picBg/lblProgress");
  }

  // Every text of the breakdown's rows, from the top down.
  std::vector<std::string> Breakdown() {
    // Relies on the tree being walked from the top down. Hints are left out, so a row gives its
    // name and its time.
    std::vector<std::string> texts;
    for (const driver::NodeInfo& node : Game().Tree(kBoosts)) {
      if (node.plain_text && !node.path.ends_with("lblHint")) texts.push_back(*node.plain_text);
    }
    return texts;
  }
};

TEST_F(OverviewTest, ASiteWithoutManagersShowsPromptsAndNoSkills) {
  Start({.sites = {{.level = 7}}});
  Tap("MainView/GroupBottom/Right/btnMineOverView");
  EXPECT_EQ(Text(Layer(1) + "lblActor"), "Diggers 1 Lv.7");
  EXPECT_EQ(Text(kSections + "Elevator/MineOverItem/lblActor"), "Lift Lv.1");
  // The one layer there is makes the whole output.
  EXPECT_EQ(Share(1), "100.00%");
  EXPECT_TRUE(Visible(Layer(1) + "lblPrompt"));
  EXPECT_FALSE(Visible(Layer(1) + "GroupInfo"));
  EXPECT_FALSE(Visible(Layer(2)));
  EXPECT_FALSE(Interactable(kUseAll));
}

TEST_F(OverviewTest, SkillsStartOneByOneOrAllAtOnceButNotDuringACooldown) {
  Start({.sites = {{.layers = 2, .level = 10, .managers = true}}});
  // The lift's manager is put to rest first, so that starting all the skills has someone to pass
  // over.
  ManagerOf(ActorType::ElevatorWorker).SetSkillCD(100);
  Open<MineOverView>();

  Tap(Layer(2) + "GroupInfo/btnSkill");
  EXPECT_TRUE(ManagerOf(ActorType::MiningArea, 2).IsUseSkill());
  EXPECT_FALSE(ManagerOf(ActorType::MiningArea, 1).IsUseSkill());
  Wait(1);
  EXPECT_TRUE(Visible(Layer(2) + "GroupInfo/GroupInfo/SliderTime"));
  EXPECT_FALSE(Interactable(Layer(2) + "GroupInfo/btnSkill"));

  Tap(kUseAll);
  EXPECT_TRUE(ManagerOf(ActorType::MiningArea, 1).IsUseSkill());
  EXPECT_TRUE(ManagerOf(ActorType::WarehouseWorker).IsUseSkill());
  EXPECT_THAT(Calls("partner"), testing::Contains(testing::HasSubstr("Click_9")));
  Wait(1);
  // Everyone is now either using a skill or resting, so there is nothing left to start.
  EXPECT_FALSE(Interactable(kUseAll));
  EXPECT_TRUE(Visible(kSections + "Elevator/MineOverItem/GroupInfo/GroupInfo/SliderCd"));

  // Cuts the rest to one second; after two the lift's skill is ready and brings the common button
  // back.
  ManagerOf(ActorType::ElevatorWorker).SetSkillCD(1);
  Wait(2);
  EXPECT_TRUE(Interactable(kUseAll));
}

TEST_F(OverviewTest, SharesOfVeryLargeOutputsAddUp) {
  constexpr int kLayers = 30;
  Start({.sites = {{.layers = kLayers, .level = 800, .managers = true}}});
  // Makes sure the outputs are beyond a float's range, about 3.4e38, where shares worked out in
  // floats would come to infinity over infinity.
  ASSERT_GT(NumericalFormula::GetAllWorkerAbility(ActorType::MiningArea, kLayers, 800),
            std::numeric_limits<float>::max());
  Open<MineOverView>();

  double sum = 0;
  for (int layer = 1; layer <= kLayers; ++layer) {
    sum += ParseNumber<double>(ReplaceAll(Share(layer), "%", "")).value();
  }
  // Each of the thirty shares is rounded to two decimals, so their sum may miss 100 by a little.
  EXPECT_NEAR(sum, 100, 0.05);
  EXPECT_THAT(Overflowing("MineOverView"), IsEmpty());
}

// Zero over zero would otherwise be no number at all.
TEST(ShareOfOutputTest, IsZeroWhenNothingIsProduced) { EXPECT_EQ(ShareOfOutput(0, 0), 0); }

TEST_F(OverviewTest, TheBreakdownListsWhatRunsAndDropsWhatRunsOut) {
  Start(SavedGame{});
  Player().DicUseStrengthenItem[2] = 0;
  Player().DicUseStrengthenItem[4] = GameTools::kEndless;
  Player().DicUseStrengthenItem[10] = 3;
  Player().SetDoubleIncomeTime(3);
  Open<MultipleInfoView>();
  // The booster with no time left is not listed. The multiples are added and not multiplied: 4 +
  // 10 + 2 + 2 = 18. The wildcards stand for the times that are running down.
  EXPECT_THAT(
      Breakdown(),
      ElementsAre("4.0x Booster", "Forever", "10.0x Booster", testing::_, "2.0x base income",
                  "Forever", "2.0x video boost at Amber Hollow", testing::_, "18.0x in total"));
  EXPECT_THAT(Overflowing("MultipleInfoView"), IsEmpty());

  // Four seconds outlast both three-second entries, which leaves 4 + 2 = 6.
  Wait(4);
  EXPECT_THAT(Breakdown(), ElementsAre("4.0x Booster", "Forever", "2.0x base income", "Forever",
                                       "6.0x in total"));
}

}  // namespace
}  // namespace deepworks::test

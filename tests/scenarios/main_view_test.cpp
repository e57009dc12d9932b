// The main screen: its bars, its buttons and its column.

#include "screens/main/home/main_view.h"

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/mining_area.h"
#include "production/scene/mine_item.h"
#include "scenarios/scenario.h"
#include "screens/common/rewards.h"
#include "screens/main/home/column_rules.h"
#include "screens/main/home/site_column.h"

namespace deepworks::test {
namespace {

namespace prefs = PlayerPrefsTools;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr char kContent[] = "MainView/Scroll View/Viewport/Content";
constexpr char kLockedPanel[] = "MainView/Scroll View/Viewport/Content/GroupMine/GroupObs";
constexpr char kUp[] = "MainView/GroupButton/btnUp";
constexpr char kDown[] = "MainView/GroupButton/btnDown";

// The helpers reach the rows through the current main view, so they work only while that view is
// open.
class MainViewTest : public Scenario {
 protected:
  bool SideShows(std::string_view button) {
    return Visible(fmt::format("MainView/GroupButton/Side/{}", button));
  }
  // The content's offset in canvas units: 0 at the surface, growing with the depth of the view.
  float Position() { return Game().Find(kContent)->AnchoredPosition().y; }
  // Layers count from 1 while the paths of the rows count from 0, so layer 30 is MineItem[29].
  static MineItem& Row(int layer) {
    return *MainView::Current()->Column().GetMineItemByLayer(layer);
  }

  // The first and the last layer that is drawn.
  static std::pair<int, int> DrawnLayers() {
    // Needs a game with all 30 rows and at least one of them drawn, since front and back have no
    // meaning on an empty list. Only the ends are returned, so a gap between them would go
    // unnoticed.
    std::vector<int> drawn;
    for (int layer = 1; layer <= 30; ++layer) {
      if (Row(layer).IsRender()) drawn.push_back(layer);
    }
    return {drawn.front(), drawn.back()};
  }
};

TEST(ColumnRulesTest, EightOrNineRowsAroundTheNearestAreDrawn) {
  using column::RowRange;
  // Rows count from 0 here. In the middle four rows on either side are drawn, 6 to 14, which makes
  // nine.
  EXPECT_EQ(column::DrawnRows(10, 20), (RowRange{6, 14}));
  EXPECT_EQ(column::DrawnRows(0, 20), (RowRange{0, 7}));
  // Near an end the window keeps eight rows: 12 to 19 rather than 13 to 19.
  EXPECT_EQ(column::DrawnRows(17, 20), (RowRange{12, 19}));
  EXPECT_EQ(column::DrawnRows(0, 1), (RowRange{0, 0}));
  // A column without rows gives an empty range, which must not hold even row 0.
  EXPECT_FALSE(column::DrawnRows(0, 0).Contains(0));
}

TEST(ColumnRulesTest, TheEndOfTheColumnHidesTheDownButtonAtEveryDepth) {
  for (int layers = 0; layers <= 30; ++layers) {
    // The rest position has to lie within the range of the scroll, or the column could not stand
    // there.
    EXPECT_GE(column::ScrollRange(layers), column::RestPosition(layers));
    EXPECT_FALSE(column::ShowsDownButton(column::ScrollRange(layers), layers)) << layers;
    // Seen from the surface, one or two layers do not yet call for the button; the third does.
    EXPECT_EQ(column::ShowsDownButton(0, layers), layers >= 3) << layers;
  }
}

TEST_F(MainViewTest, ANewGameShowsLittleAndEachFlagRevealsItsButtons) {
  Start();
  Wait(1);
  EXPECT_TRUE(Visible(kLockedPanel));
  EXPECT_FALSE(Visible(kUp) || Visible(kDown));
  EXPECT_FALSE(SideShows("btnBoxReward"));

  // A flag and the nodes that it alone brings to light.
  const std::pair<std::string, std::vector<std::string>> kReveals[] = {
      {GuideGameState::IsHaveThreeNowAdmin(), {"GroupTop/GroupIdleGold"}},
      {GuideGameState::IsMinerLevelFive(), {"GroupBottom/Right/btnMineOverView"}},
      {GuideGameState::GetOpenMinerLayerKey(2),
       {"GroupBottom/Left/btnShop", "GroupBottom/Left/btnProp", "GroupTop/GroupDiamond/btnAdd"}},
      {GuideGameState::GetOpenMinerLayerKey(3),
       {"GroupBottom/btnDouble", "GroupButton/Side/btnDailyReward"}},
      {GuideGameState::GetOpenMinerLayerKey(4), {"GroupBottom/Right/btnMap"}},
  };
  // The flags add up and are never cleared, so the look before setting one also proves that the
  // earlier ones did not reveal its nodes. No frame runs between setting and looking: the view has
  // to react at once.
  for (const auto& [flag, paths] : kReveals) {
    for (const std::string& path : paths) EXPECT_FALSE(Visible("MainView/" + path)) << path;
    prefs::SetOnce(flag);
    for (const std::string& path : paths) EXPECT_TRUE(Visible("MainView/" + path)) << path;
  }
  EXPECT_TRUE(prefs::GetBool(prefs::IsShowRatePanel));
  // These two stay hidden although the flags above are all set.
  EXPECT_FALSE(SideShows("btnNewUserGift"));
  EXPECT_FALSE(Visible("MainView/GroupTop/GroupGold/btnAdd"));
}

TEST_F(MainViewTest, TheSideButtonsFollowWhatThereIsToDo) {
  Start(EarlyGame());
  EXPECT_FALSE(SideShows("btnBox") || SideShows("btnExplore") || SideShows("btnReset"));
  EXPECT_FALSE(Visible("MainView/GroupButton/btnMineReset"));
  Player().AddBoxItem(2001, 1);
  EXPECT_TRUE(SideShows("btnBox"));

  const double price = GetDataModule<ResetGameDataModule>()->GetDataByCount(1, 1)->ResetSpend();
  // Gold of exactly the price is enough. The smaller share comes second, so the button must also
  // go away again.
  for (const double share : {1.0, 0.99}) {
    Player().SetGold(price * share);
    EXPECT_EQ(SideShows("btnReset"), share == 1);
  }

  // The button stands for an exploration that can be started or collected: with a mark when one
  // has ended, plain once the reward is taken, and gone while one is running.
  Raise(EventNameList::OnEndExplore);
  EXPECT_TRUE(SideShows("btnExplore/picComplete"));
  Raise(EventNameList::OnRewardExplore);
  EXPECT_TRUE(SideShows("btnExplore") && !SideShows("btnExplore/picComplete"));
  Raise(EventNameList::OnStartExplore);
  EXPECT_FALSE(SideShows("btnExplore"));

  EXPECT_TRUE(SideShows("btnBoxReward"));
  // The keys end in the date, so what was collected counts for that day only.
  const std::string today = GameTools::DateText(GameTools::GetTime());
  prefs::SetData("DailyVideoBoxCollectCount_" + today, 2);
  prefs::SetData("DailyFreeBoxIsCollect_" + today, true);
  // The counts were written straight into the stored data, so a new start makes the view read
  // them.
  Restart();
  EXPECT_FALSE(SideShows("btnBoxReward"));
}

TEST_F(MainViewTest, TheGoldCountsUpABigRiseAndAwaitsItsCoins) {
  const auto shows = [this](double gold) {
    return Text("MainView/GroupTop/GroupGold/picBg/lblValue") == GameTools::GoldToString(gold);
  };
  Start({.gold = 1000});
  // Without this the income would change the gold between the steps and the expected texts would
  // not hold.
  MainView::Current()->StopWork();
  // A rise of 40 on 1000 is small enough to be shown at once, without a count.
  Player().SetGold(1040);
  EXPECT_TRUE(shows(1040));

  Player().SetGold(2000);
  // One frame into the count the old value is still shown; 0.7 seconds are enough to finish it.
  Step();
  EXPECT_TRUE(shows(1040));
  Wait(0.7);
  EXPECT_TRUE(shows(2000));

  Player().SetGold(5000);
  // The coins are started before the next frame, so the count to 5000 has not begun and waits for
  // them.
  PlayCoins(3000);
  Wait(1);
  EXPECT_TRUE(shows(2000));
  Wait(1);
  EXPECT_TRUE(shows(5000));

  // The coins' screen stays open once it has played; a sale after that brings no coins to await.
  Player().SetGold(9000);
  Step();
  Wait(0.7);
  EXPECT_TRUE(shows(9000));
}

// At a high income the gold changes every frame, which must not hold a count-up back for ever.
TEST_F(MainViewTest, TheGoldCountsUpToWhatKeepsComingIn) {
  Start({.gold = 1000});
  MainView::Current()->StopWork();
  Player().SetGold(2000);
  // The gold ends at 2060 after 60 changes. A count that began anew at each of them would still be
  // short of it.
  for (int frame = 0; frame < 60; ++frame) {
    Player().SetGold(Player().Gold() + 1);
    Step();
  }
  EXPECT_EQ(Text("MainView/GroupTop/GroupGold/picBg/lblValue"),
            GameTools::GoldToString(Player().Gold()));

  // A purchase during a count shows at once.
  Player().SetGold(8000);
  // This frame starts the count to 8000, which the drop to 100 then has to break off.
  Step();
  Player().SetGold(100);
  Step();
  EXPECT_EQ(Text("MainView/GroupTop/GroupGold/picBg/lblValue"), GameTools::GoldToString(100));
}

TEST_F(MainViewTest, TheBadgesShowTheMultipleUntilTheFirstBoostEnds) {
  constexpr char kTime[] = "MainView/GroupTop/GroupIdleGold/GroupMultiple/lblTime";
  Start(EarlyGame());
  // No boost with an end is running yet.
  EXPECT_EQ(Text(kTime), "Forever");
  Player().DicUseStrengthenItem[2] = 500;
  Player().DicUseStrengthenItem[4] = 200;
  // A boost without an end must never be chosen as the first to end.
  Player().DicUseStrengthenItem[10] = GameTools::kEndless;
  Player().SetIncomeMultiple(2.5f);
  Player().SetDoubleIncomeTime(3);
  Wait(1);
  EXPECT_EQ(Text("MainView/GroupTop/GroupGold/GroupMultiple/lblMultiple"), "x20.5");
  // The double income has the least time left: 3 seconds less the one that passed.
  EXPECT_EQ(Text(kTime), GameTools::TimeToString(2));
  Wait(2);
  // After 3 seconds in all the double income is over, and the next to end is the boost of 200
  // seconds, with 197 left.
  EXPECT_EQ(Text(kTime), GameTools::TimeToString(197));
  EXPECT_EQ(Text("MainView/GroupTop/GroupIdleGold/picBg/lblValue"),
            GameTools::GoldToString(NumericalFormula::GetScendGoldByMine(1, true)) + "/s");
}

TEST_F(MainViewTest, TheSecondLayersPanelComesWithTheTenthLevel) {
  Start({.sites = {{.layers = 1}}});
  Wait(1);
  EXPECT_FALSE(Visible(kLockedPanel));
  EXPECT_EQ(Position(), 395);
  // The panel follows from the flag alone; the miners' level is not raised here.
  prefs::SetOnce(GuideGameState::IsMinerLevelTen());
  EXPECT_TRUE(Visible(kLockedPanel));
  EXPECT_EQ(Game().Find(kLockedPanel)->AnchoredPosition(), Vec2(0, -330));
}

TEST_F(MainViewTest, ThirtyLayersScrollWithTheFarRowsUndrawnButWorking) {
  Start({.sites = {{.layers = 30, .managers = true, .prestiges = 1}}, .gold = 7.89e75});
  Wait(1);
  // The rest lies 650 units short of the end of the scroll, 320 * 30 = 9600, where the down button
  // leads. The down button is hidden at both.
  EXPECT_EQ(Position(), 8950);
  EXPECT_EQ(DrawnLayers(), std::pair(23, 30));
  EXPECT_TRUE(Visible(kUp) && !Visible(kDown) && !Visible(kLockedPanel));
  // Only the deepest row carries the end of the lift.
  EXPECT_TRUE(Row(30).picElevatorEnd->IsActive() && !Row(29).picElevatorEnd->IsActive());
  EXPECT_EQ(Text("MainView/GroupButton/btnMineReset/picBG/lblMineResetCount"), "1");
  EXPECT_THAT(Overflowing("MainView"), IsEmpty());

  Tap(kUp);
  // Long enough for the scroll set off by the button to finish.
  Wait(0.6);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(DrawnLayers(), std::pair(1, 8));
  EXPECT_TRUE(!Visible(kUp) && Visible(kDown));
  // Layer 30 is now far outside the drawn rows 1 to 8, yet its stock must keep growing.
  const double stock = Row(30).Miner()->CumulativeMine();
  Wait(12);
  EXPECT_GT(Row(30).Miner()->CumulativeMine(), stock);

  Game().Drag({270, 800}, {270, 300}, 0.3);
  // On a screen 540 pixels wide a drag of 500 pixels is 1000 canvas units, so 900 leaves some
  // slack.
  EXPECT_GT(Position(), 900);
  Tap(kDown);
  Wait(0.6);
  EXPECT_EQ(Position(), 320 * 30);
  EXPECT_FALSE(Visible(kDown));
  EXPECT_EQ(DrawnLayers(), std::pair(23, 30));
}

TEST_F(MainViewTest, ATallScreenShowsMoreAboveTheDeepestLayerAndNotBelowIt) {
  // In canvas units, the depth of the view's top and the room under the deepest row, at rest and
  // where the down button leads.
  const auto views = [this] {
    const auto gap_below = [this] {
      const Rect row = Game().Describe(fmt::format("{}/GroupMine/MineItem[29]", kContent)).rect;
      const engine::PixelSize screen = options.devices.size;
      // Pixels turned into units of a canvas 1080 wide, which makes screens of different sizes
      // comparable: on a screen 540 wide, 60 pixels are 120 units.
      return (static_cast<float>(screen.y) - row.max.y) * 1080 / static_cast<float>(screen.x);
    };
    Wait(1);
    // Read before the arrows are tapped, because they move the column away from its rest.
    const std::array rest = {Position(), gap_below()};
    // Going up first makes the down button appear; what it leads to is then measured from the
    // surface.
    Tap(kUp);
    Wait(0.6);
    Tap(kDown);
    Wait(0.6);
    EXPECT_FALSE(Visible(kDown));
    return std::pair(rest, std::array{Position(), gap_below()});
  };
  Start({.sites = {{.layers = 30, .managers = true}}, .gold = 0});
  const auto [planned_rest, planned_bottom] = views();
  // The size of the screen is taken up at a start, so the first game has to end before the option
  // changes.
  Quit();

  options.devices.size = {1080, 2340};
  Start();
  const auto [rest, bottom] = views();
  for (const auto& [tall, planned] : {std::pair(rest, planned_rest), {bottom, planned_bottom}}) {
    // At 1080 wide the tall screen is 2340 units high and a screen of 540 by 960 is 1920. With the
    // same room below, the extra 420 show up above, so the position must be more than 400 less.
    EXPECT_LT(tall[0], planned[0] - 400);
    EXPECT_NEAR(tall[1], planned[1], 1);
  }
}

// The size of the screen and the number of open layers.
class RestTest : public MainViewTest,
                 public testing::WithParamInterface<std::pair<engine::PixelSize, int>> {};

// Checks both ends of the column, since moving it down to clear the top bar could push its lowest
// panel under the bottom one.
TEST_P(RestTest, LeavesNoneOfTheSurfacesButtonsUnderTheTopBar) {
  options.devices.size = GetParam().first;
  // No manager moves the lift away from the top.
  Start({.sites = {{.layers = GetParam().second}}, .gold = 0});
  Wait(1);
  // The badges of the income multiple hang lowest; the picture is at the canvas's own scale.
  const float bar_bottom = Game().Describe("MainView/GroupTop/GroupGold/GroupMultiple").rect.max.y;
  const float view_top = Game().Describe("MainView/Scroll View/Viewport").rect.min.y;
  for (const char* button :
       {"GroupElevator/btnLevelUp/GroupArrow/picArrow2", "GroupElevator/btnLevelUp",
        "GroupElevator/btnUseSkill", "GroupElevator/btnAdmin", "GroupElevator/ElevatorItem/btnWork",
        "GroupWarehouse/btnLevelUp", "GroupWarehouse/btnUseSkill", "GroupWarehouse/btnWork"}) {
    const Rect rect = Game().Describe(fmt::format("{}/GroupTop/{}", kContent, button)).rect;
    // A button has to be wholly below the bar or wholly scrolled out above the view; one that is
    // partly covered fails.
    EXPECT_TRUE(rect.min.y >= bar_bottom || rect.max.y <= view_top)
        << button << " spans " << rect.min.y << " to " << rect.max.y;
  }
  // The column still ends above the bottom bar.
  const float panel_bottom = Game().Describe(kLockedPanel).rect.max.y;
  EXPECT_LT(panel_bottom, Game().Describe("MainView/GroupBottom").rect.min.y);
}

// On a tall screen at every depth near the surface; on the planned one, where its rest stops a
// short way above the ground line.
INSTANTIATE_TEST_SUITE_P(BySizeAndLayers, RestTest,
                         testing::Values(std::pair(engine::PixelSize{1080, 2340}, 1),
                                         std::pair(engine::PixelSize{1080, 2340}, 2),
                                         std::pair(engine::PixelSize{1080, 2340}, 3),
                                         std::pair(engine::PixelSize{1080, 2340}, 4),
                                         std::pair(engine::PixelSize{1080, 2340}, 5),
                                         std::pair(engine::PixelSize{1080, 2340}, 6),
                                         std::pair(engine::PixelSize{540, 960}, 3)));

TEST_F(MainViewTest, TheArrowsWaitForTheShopAndOneCloseIsEnough) {
  Start({.sites = {{.layers = 3}}, .gold = 0});
  Wait(1);
  // Counts the nodes in each of the three rows. An arrow adds nodes to its row, so a larger count
  // means that it is there.
  const auto shown_nodes = [this] {
    Wait(0.2);
    std::vector<std::size_t> counts;
    for (int row = 0; row < 3; ++row) {
      counts.push_back(Game().Tree(fmt::format("{}/GroupMine/MineItem[{}]", kContent, row)).size());
    }
    return counts;
  };
  const std::vector<std::size_t> without_arrows = shown_nodes();
  Raise(EventNameList::OnViewOpen, "ShopView");
  // Opened twice and closed once: a plain tally of openings would still stand at one and hold the
  // arrows back.
  Raise(EventNameList::OnViewOpen, "ShopView");
  // Enough gold for upgrades in the rows, so only the open shop can keep the arrows away.
  Player().SetGold(1e30);
  EXPECT_THAT(shown_nodes(), ElementsAreArray(without_arrows));
  Raise(EventNameList::OnViewClose, "ShopView");
  // Compared row by row, so an arrow missing from a single row fails the test.
  EXPECT_THAT(shown_nodes(), testing::Pointwise(testing::Gt(), without_arrows));
}

TEST_F(MainViewTest, DuringTheFadeOfAReloadThePictureStaysAndTapsReachNothing) {
  Start(EarlyGame());
  Wait(1);
  // Taken before the reload, so that the point can be pressed without looking up the button during
  // the fade.
  const Vec2 shop = Game().Describe("MainView/GroupBottom/Left/btnShop").rect.Center();
  // Draws a frame and takes bits 16 to 23 of one pixel, 40 pixels left of the button's centre.
  const auto red_of_shop_button = [&] {
    Game().GetEngine().Draw();
    return Game().Devices().graphics.Frame().At(shop + Vec2(-40, 0)) >> 16 & 0xFF;
  };
  const double before = red_of_shop_button();
  // The button must be bright to begin with, or half of its red could not be told from the full
  // value within the tolerance of 12.
  ASSERT_GT(before, 200);

  GameManager::Instance().LoadGame();
  Wait(0.25);
  // A quarter of a second into the fade the old picture is still there at about half its
  // brightness.
  EXPECT_NEAR(red_of_shop_button(), before / 2, 12);
  // Clears the calls recorded so far, so that a sound found below can only come from the press.
  Game().Calls();
  // A drag that ends where it began is a short press at a point. Had it reached the button, a
  // sound would have been played.
  Game().Drag(shop, shop, 0.05);
  EXPECT_THAT(Calls("audio"), IsEmpty());
  FinishLoading();
  Wait(1);
  EXPECT_EQ(red_of_shop_button(), before);
}

}  // namespace
}  // namespace deepworks::test

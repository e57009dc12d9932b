// Opening chests, and the collection of the role cards that come out of them.
#include <fmt/core.h>

#include <map>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "data/upgrade_modules.h"
#include "driver/guide_follower.h"
#include "economy/numerical_formula.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/slider.h"
#include "framework/guide.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "scenarios/scenario.h"
#include "screens/shop/chests/open_box_view.h"
#include "screens/upgrade/role_cards/role_card_view.h"

namespace deepworks::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kCommonChest = 2001;
constexpr int kRareChest = 2002;
constexpr int kLegendaryChest = 2004;
// Long enough for the reveal to end and the closing button to appear; at 1.5 seconds it is still
// running.
constexpr double kRevealSeconds = 2.5;

const std::string kChest = "OpenBoxView/GroupBottom/GroupBox/GroupBoxItem/btnBox";
const std::string kCarousel = "OpenBoxView/GroupBottom/GroupBoxName/";
const std::string kDone = "OpenBoxView/GroupCard/btnCardClose";
// A slot's number, counted from 1, is appended directly, so the path goes on with "1/" or "10/".
const std::string kSlot = "RoleCardView/GroupInfo/GroupCard/CardList/RoleCardItem";
const std::string kPaging = "RoleCardView/GroupInfo/GroupButton/";
const std::string kPageTitle = "RoleCardView/GroupInfo/GroupCard/picTitle/lblTitle";
const std::string kDetails = "RoleCardView/GroupBottom/";

const BoxItemDataItem& ChestOf(int id) {
  return *GetDataModule<BoxItemDataModule>()->GetDataByID(id);
}

class CardsTest : public Scenario {
 protected:
  // The collection is unlocked and empty.
  void StartWithChests(const std::map<int, int>& chests) {
    // Two layers are too few to unlock the collection by digging, so the flag does it.
    Start({.sites = {{.layers = 2,
                      .level = 30,
                      .lift_level = 30,
                      .storehouse_level = 30,
                      .managers = true}},
           .flags = {PlayerPrefsTools::OnRoleCardUnlock},
           .adjust = [chests] {
             for (const auto& [id, count] : chests) Player().AddBoxItem(id, count);
           }});
    Wait(1);
  }

  // Every copy that the player was ever given, those spent on levels included.
  static int CopiesCollected() {
    // Level-ups use copies up, so the copies held are not enough. A card at level 3 that holds 2
    // copies counts the rows of levels 0, 1 and 2, and then those 2.
    int copies = 0;
    for (const RoleCardDataItem& row : GetDataModule<RoleCardDataModule>()->listData) {
      const RoleCard& card = *Player().GetRoleCard(row.Data.ID);
      copies += card.NowNum();
      for (int level = 0; level < card.Level(); ++level) {
        copies += card.GetLevelDataTemp(level)->Data.Count;
      }
    }
    return copies;
  }

  // Takes the skin of each skeleton below the main view, so workers that look alike give the same
  // name several times.
  std::vector<std::string> SkinsOnSite() {
    std::vector<std::string> skins;
    for (const Skeleton* figure : Game().Find("MainView")->Collect<Skeleton>()) {
      skins.push_back(figure->SkinName());
    }
    return skins;
  }
};

TEST_F(CardsTest, ThePointerAloneLeadsFromTheTenthLayerToACardInUse) {
  Start({.sites = {{.layers = 9, .level = 10, .managers = true}}, .adjust = [] {
           // These guides go back to pending, so that the pointer has something to lead to.
           for (const char* key : {"GuideID_9_", "GuideID_11_"})
             PlayerPrefsTools::SetData(key, false);
           PlayerPrefsTools::SetData(GuideGameState::CompleteRoleCardGuide, false);
         }});
  Wait(1);
  // Stands for digging the tenth layer. It is set while the game runs, so the guide has to start
  // without a restart.
  PlayerPrefsTools::SetOnce(GuideGameState::GetOpenMinerLayerKey(10));

  std::vector<std::string> tapped;
  // A look may find no pointer to follow and then records nothing. The limit of 100 ends the loop
  // if the guide gets stuck, and the list of taps below then shows where.
  for (int look = 0; look < 100 && !Guides().CheckGuidePlay(Guide::kSelectRoleCard); ++look) {
    EXPECT_FALSE(Visible(kPaging + "btnLeft"));
    if (const auto path = driver::FollowPointerOnce(Game())) {
      // Keeps the name after the last slash: a path that ends in "GroupBox/btnBox" is recorded as
      // "btnBox".
      tapped.push_back(path->substr(path->rfind('/') + 1));
    }
  }
  EXPECT_THAT(tapped, ElementsAre("btnMap", "btnRoleCard", "btnUnlock", "btnOpenBox", "btnBox",
                                  "btnCardClose", "btnSelect", "btnStart"));
  EXPECT_TRUE(Guides().CheckGuidePlay(Guide::kOpenChest));
  EXPECT_TRUE(Player().GetRoleCard(1012)->IsUse());
  EXPECT_EQ(CopiesCollected(), 6);
  EXPECT_EQ(Player().GetBoxItemCount(), 0);
  EXPECT_TRUE(Visible(kPaging + "btnLeft"));
  // The guide's own chest is not reported, unlike the chest that the carousel case opens.
  EXPECT_THAT(Calls("analytics"), Not(Contains(HasSubstr("Use_chest"))));
}

// Draws straight from DrawChest with the real tables, without screens or the player's chests. What
// must hold for one opening is asserted each time; the odds are judged on the totals.
TEST_F(CardsTest, ManyChestsMatchTheTablesOddsAndConserveTheCopies) {
  constexpr int kOpenings = 2000;
  Start();
  const RoleCardDataModule& cards = *GetDataModule<RoleCardDataModule>();
  std::vector<DeckCard> deck;
  for (const RoleCardDataItem& card : cards.listData)
    deck.push_back({card.Data.ID, card.GradeType});
  // A fixed seed repeats the same draws on each run, so the statistical check cannot fail now and
  // then.
  SeededRandom random(7);

  for (const BoxItemDataItem& chest : GetDataModule<BoxItemDataModule>()->listData) {
    SCOPED_TRACE(chest.Data.ID);
    std::map<GradeType, int> certain;
    std::map<GradeType, double> chance;
    // Rows with a probability of 1 are guaranteed and come off the card count; the rest is drawn
    // by chance. A chest of 10 cards with 2 guaranteed leaves 8.
    int by_chance = chest.Data.CardCount;
    for (const BoxOdds& odds : chest.listData) {
      if (odds.probability == 1) {
        certain[odds.cardType] += odds.num;
        by_chance -= odds.num;
      } else {
        chance[odds.cardType] += odds.probability;
      }
    }

    std::map<GradeType, int> totals;
    for (int opening = 0; opening < kOpenings; ++opening) {
      const ChestCards drawn =
          DrawChest({chest.listData, chest.Data.CardCount, chest.Data.CellCount}, deck, random);
      std::map<GradeType, int> by_grade;
      int copies = 0;
      for (const auto& [id, count] : drawn) {
        const GradeType grade = cards.GetDataByID(id)->GradeType;
        by_grade[grade] += count;
        totals[grade] += count;
        copies += count;
      }
      ASSERT_EQ(copies, chest.Data.CardCount);
      ASSERT_LE(std::ssize(drawn), chest.Data.CellCount);
      // A minimum and not an exact count, since the draws by chance may add more cards of the same
      // grade.
      for (const auto& [grade, count] : certain) ASSERT_GE(by_grade[grade], count);
    }
    // Each draw by chance hits a grade with its share, so the hits follow a binomial distribution.
    // With 8 such cards a chest there are 16000 draws; a share of 0.1 gives 1600 hits and a
    // deviation of about 38, so up to 152 either way is accepted. Guaranteed cards are taken off
    // first.
    for (const auto& [grade, share] : chance) {
      const double draws = kOpenings * by_chance;
      const double deviation = std::sqrt(draws * share * (1 - share));
      EXPECT_NEAR(totals[grade] - kOpenings * certain[grade], draws * share, 4 * deviation);
    }
  }
}

TEST_F(CardsTest, AUsedChestYieldsAllItsCardsHoweverTheRevealEnds) {
  StartWithChests({{kLegendaryChest, 9}});
  const int per_chest = ChestOf(kLegendaryChest).Data.CardCount;
  const std::function<void()> endings[] = {
      [] { ViewManager::Instance().CloseView<OpenBoxView>(); },
      [this] { Restart(); },
      // A second on, a checkpoint has come, and the reveal is still under way.
      [this] {
        // With the 0.4 seconds after the tap this makes 1.5. The assertion guards that timing:
        // were the reveal over by then, the kill would no longer interrupt it.
        Wait(1.1);
        ASSERT_FALSE(Visible(kDone));
        Kill();
        Start();
      },
  };
  int used = 0;
  // The endings run on one and the same game, so chests and copies are compared with running
  // totals, and a chest paid twice would show as well as one lost.
  for (const auto& end : endings) {
    Open<OpenBoxView>();
    Tap(kChest);
    Wait(0.4);
    end();
    ++used;
    EXPECT_EQ(Player().GetBoxItemCount(), 9 - used);
    EXPECT_EQ(CopiesCollected(), used * per_chest);
  }
}

TEST_F(CardsTest, TheCarouselShowsTheBestFirstAndHandsOverWhenItIsEmpty) {
  StartWithChests({{kCommonChest, 1}, {kRareChest, 1}});
  Tap("MainView/GroupButton/Side/btnBox");
  Wait(0.4);
  EXPECT_EQ(Text(kCarousel + "picBg/lblName"), "Rare Chest");
  // The best chest stands at the right end, so there is nothing further to the right; the left end
  // is checked in the same way below.
  EXPECT_FALSE(Visible(kCarousel + "btnRight"));
  Tap(kCarousel + "btnLeft");
  Wait(0.4);
  EXPECT_EQ(Text(kCarousel + "picBg/lblName"), "Common Chest");
  EXPECT_FALSE(Visible(kCarousel + "btnLeft"));
  // The index counts from 0, so this is the second chest, the common one.
  Tap("OpenBoxView/GroupBottom/GroupBox/GroupBoxItem[1]/btnBox");
  Wait(kRevealSeconds);

  int shown = 0;
  for (const Node& tile : Game().Find("OpenBoxView/GroupCard")->Children()) {
    // Children without a count label are not cards and are skipped. The label has to begin with a
    // number, or stoi throws.
    if (tile.Find("lblAddNum")) shown += std::stoi(Text("/" + tile.At("lblAddNum").Path()));
  }
  EXPECT_EQ(shown, ChestOf(kCommonChest).Data.CardCount);
  EXPECT_THAT(Calls("analytics"), Contains(HasSubstr("Use_chest")));
  EXPECT_THAT(Overflowing("OpenBoxView"), IsEmpty());
  Tap(kDone);
  Wait(0.4);

  // A chest that is not owned gives nothing, and leaves the carousel usable.
  OpenBoxView& chests = *ViewManager::Instance().GetView<OpenBoxView>();
  // The only common chest is used up, so the view's methods are called directly instead of through
  // a tap.
  chests.OpenCard();
  chests.OpenBox(kCommonChest);
  Wait(0.4);
  EXPECT_EQ(CopiesCollected(), shown);

  Tap(kChest);
  Wait(kRevealSeconds);
  Tap(kDone);
  // With the last chest gone, closing the cards also closes the view and leaves the collection in
  // front, without its button for opening chests.
  EXPECT_FALSE(Visible("OpenBoxView"));
  EXPECT_EQ(Text(kPageTitle), "Lift");
  EXPECT_FALSE(Visible("RoleCardView/GroupBox/btnOpenBox"));
}

TEST_F(CardsTest, AnArrowTappedBeforeTheCarouselIsFilledTurnsNothing) {
  StartWithChests({{kCommonChest, 1}, {kRareChest, 1}});
  for (const char* arrow : {"btnRight", "btnLeft"}) {
    Tap("MainView/GroupButton/Side/btnBox");
    // There is no wait before this tap: the arrow has to be hit while the carousel is still being
    // filled.
    Tap(kCarousel + arrow);
    Wait(0.4);
    EXPECT_EQ(Text(kCarousel + "picBg/lblName"), "Rare Chest") << arrow;
    Tap("OpenBoxView/btnClose");
    Tap("RoleCardView/btnClose");
    Wait(0.4);
  }
}

TEST_F(CardsTest, ACollectionThatWasClosedComesBackOnTopAndUpToDate) {
  StartWithChests({});
  Open<RoleCardView>(ActorType::MiningArea);
  Tap(kSlot + "1/btnSelect");
  ViewManager::Instance().CloseView<RoleCardView>();

  // The copies arrive while the collection is closed. They lift the card to level 2, which it can
  // show only if it reads the state anew when it returns.
  Player().AddRoleCard(1001, 3);
  Open<OpenBoxView>();
  Tap("OpenBoxView/btnClose");
  Wait(0.4);
  EXPECT_TRUE(Tappable("RoleCardView/btnClose"));
  EXPECT_EQ(Text(kPageTitle), "Diggers");
  EXPECT_EQ(Text(kDetails + "lblLevel"), "Lv.2");
}

TEST_F(CardsTest, CardsInUseChangeTheWorkersLooksAndTheIncome) {
  StartWithChests({});
  // 1000 copies take each of the two to its top level. The legend of the third page is left out on
  // purpose.
  for (const int legend : {1010, 1020}) Player().AddRoleCard(legend, 1000);
  const double income = NumericalFormula::GetScendGoldByMine(1, true);
  Open<RoleCardView>(ActorType::MiningArea);
  EXPECT_FALSE(Interactable(kPaging + "btnLeft"));
  EXPECT_EQ(Text(kSlot + "10/picLevel/lblLevel"), "Max");

  // The last of the three has not been collected, and can be used all the same.
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(NumericalFormula::GetScendGoldByMine(1, true), income) << "it takes all three";
    for (const char* slot : {"1", "10"}) {
      // Slot 1 is put to use first and slot 10 after it, so the second choice has to replace the
      // first.
      Tap(kSlot + slot + "/btnSelect");
      Wait(0.3);
      Tap(kDetails + "btnStart");
    }
    EXPECT_FALSE(Interactable(kDetails + "btnStart"));
    EXPECT_TRUE(Visible(kSlot + "10/picSelect"));
    EXPECT_FALSE(Visible(kSlot + "1/picSelect"));
    // On the third page the legend is still locked and shows no additional bonus, yet it was put
    // to use above.
    EXPECT_EQ(Visible(kSlot + "10/picLock"), page == 2);
    EXPECT_EQ(Visible(kDetails + "GroupAdditional"), page != 2);
    EXPECT_THAT(Overflowing("RoleCardView"), IsEmpty());
    // After the third page this tap turns nothing: the title checked below is still that of the
    // storehouse.
    Tap(kPaging + "btnRight");
    Wait(0.3);
  }
  EXPECT_EQ(Text(kPageTitle), "Storehouse");
  EXPECT_GT(NumericalFormula::GetScendGoldByMine(1, true), income);
  EXPECT_THAT(SkinsOnSite(), testing::IsSupersetOf({"digger_10", "porter_10"}));
  EXPECT_THAT(SkinsOnSite(), Contains(testing::StartsWith("lift_10")));
  // Matches whole names, so "digger_10" does not count as "digger_1".
  EXPECT_THAT(SkinsOnSite(), Not(Contains("digger_1")));
}

TEST_F(CardsTest, ACardAtItsTopLevelReadsAsFullWhateverCopiesItKeptOver) {
  StartWithChests({});
  // Each level up takes its row's count of copies; three copies are left over at the top.
  const RoleCard& top = *Player().GetRoleCard(1001);
  int copies = 0;
  // Stops when there is no next row, so the top level's own row is not counted. The card starts at
  // level 1, hence the first row taken.
  for (int level = 1; top.GetLevelDataTemp(level + 1); ++level) {
    copies += top.GetLevelDataTemp(level)->Data.Count;
  }
  Player().AddRoleCard(1001, copies + 3);
  Player().AddRoleCard(1002, 7);
  ASSERT_EQ(top.NextLevelDataTemp(), nullptr);
  ASSERT_EQ(top.NowNum(), 3);
  // The same number stands on both sides, so the three copies left over must not show up in the
  // label.
  const std::string full = fmt::format("{0}/{0}", top.MaxNum());
  const RoleCard& growing = *Player().GetRoleCard(1002);
  const std::string part = fmt::format("{}/{}", growing.NowNum(), growing.MaxNum());

  Open<RoleCardView>(ActorType::MiningArea);
  // Takes the path of a card's face with its closing slash, so that it serves both the slots and
  // the details.
  auto bar = [this](const std::string& face) {
    return Game().Find(face + "sldNum")->At<Slider>().Value();
  };
  EXPECT_EQ(Text(kSlot + "1/sldNum/lblNum"), full);
  EXPECT_EQ(bar(kSlot + "1/"), 1);
  EXPECT_EQ(Text(kSlot + "2/sldNum/lblNum"), part) << "a card below its top shows what it holds";
  EXPECT_LT(bar(kSlot + "2/"), 1);
  Tap(kSlot + "1/btnSelect");
  Wait(0.3);
  EXPECT_EQ(Text(kDetails + "RoleCardItem/sldNum/lblNum"), full);
  EXPECT_EQ(bar(kDetails + "RoleCardItem/"), 1);
}

TEST_F(CardsTest, TheLockHoldsUntilTheTenthLayerAndGivesOneChestOnly) {
  Start({.sites = {{.layers = 4, .managers = true}}, .guide_done = false});
  Wait(1);
  Open<RoleCardView>(ActorType::ElevatorWorker);
  // The first opening hands out the chest; the second must not add another.
  Open<RoleCardView>(ActorType::ElevatorWorker);
  EXPECT_EQ(Player().GetBoxItemCount(), 1);
  EXPECT_FALSE(Tappable("RoleCardView/GroupBox/btnOpenBox"));
  EXPECT_FALSE(Interactable("RoleCardView/GroupLock/btnUnlock"));
  // The collection stays open here, so its lock has to react to the new layer without being
  // reopened.
  PlayerPrefsTools::SetOnce(GuideGameState::GetOpenMinerLayerKey(10));
  Tap("RoleCardView/GroupLock/btnUnlock");
  EXPECT_TRUE(Tappable("RoleCardView/GroupBox/btnOpenBox"));
}

}  // namespace
}  // namespace deepworks::test

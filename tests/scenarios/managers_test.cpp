/*
 * Plays the managers' screen by taps and checks both what its widgets show and what the team and
 * the player hold behind them. A test starts a site with a set amount of gold, may put managers
 * straight into a team, opens the dialog for one workplace, and then hires, swaps, lists or sells.
 * Videos are answered by the partner itself or, once it is set silent, by answers the test sends,
 * which lets one come twice or too late. The first manager a team gets goes straight to work, so
 * ten given leave nine in the idle list.
 */
#include <fmt/format.h>

#include "data/data_module_manager.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "production/actors/actor.h"
#include "scenarios/scenario.h"
#include "screens/upgrade/managers/administrators_item.h"
#include "screens/upgrade/managers/administrators_view.h"

namespace deepworks::test {
namespace {

using platform::Conduct;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ActorType kDiggers = ActorType::MiningArea;
constexpr ActorType kLift = ActorType::ElevatorWorker;

// Rows of the managers' table. The lift's first three raise its speed, and the last its loading.
enum Row { kRobin = 1, kRowan = 5, kAlex = 10, kSasha = 14, kAvery = 18, kRemy = 12 };

const std::string kDialog = "AdministratorsView/GroupBackGround/";
const std::string kWorking = kDialog + "GroupWork/AdministratorsItem";
const std::string kHire = kDialog + "GroupIdle/btnCreateAdmin";
const std::string kPrice = kDialog + "GroupIdle/lblGoldValue";
const std::string kVideo = kDialog + "GroupIdle/btnVideo";
const std::string kTabs = kDialog + "GroupIdle/GroupList/GroupButton";
const std::string kList = kDialog + "GroupIdle/GroupList/Scroll View/Viewport";
const std::string kFew = kDialog + "GroupIdle/GroupList/GroupFew";
const std::string kSale = "AdministratorsView/GroupSell/picBg";
const std::string kHalfPrice = kSale + "/GroupButton/btnHalfSell";
const std::string kFullPrice = kSale + "/GroupButton/btnAllSell";

// Nothing is earned while the storehouse has no manager.
class Managers : public Scenario {
 protected:
  void StartWith(double gold) {
    Start({.sites = {{.layers = 2}}});
    Player().SetGold(gold);
  }
  void Show(ActorType actor, int layer = 1) { Open<AdministratorsView>(actor, layer); }
  void TapAndWait(const std::string& button) {
    Tap(button);
    Wait(0.5);
  }
  void OfferForSale(int row) { TapAndWait(Idle(row) + "/btnSell"); }
  // The partner's word that the video has paid out.
  void PayOut(std::string_view placement) {
    Game().Partner(fmt::format("{}|0", placement));
    Step();
  }
  // What the game logs of a partner's answer that no video awaits.
  static std::string Dropped(std::string_view placement) {
    // Compared to the letter with the logged problems, so a change of the game's wording has to be
    // made here too.
    return fmt::format(
        "The partner's answer \"{}|0\" is for no video that awaits one, and pays "
        "nothing",
        placement);
  }

  // Looked up anew at each call, so it still holds after a restart. A game must be running.
  static Actor& Team(ActorType actor) { return *GameTools::GetNowActor(actor); }
  // Bypasses the hire button and takes no gold. The row itself names the team, and the price is
  // what a later sale is reckoned from: 400 brings 200 at half and 400 in full.
  static void Give(Row id, int count = 1, double price = 0) {
    const auto* const row = GetDataModule<AdministratorsDataModule>()->GetDataByID(id);
    for (; count > 0; --count) Team(row->ActorType).AddAdministrators(price, true, 1, row);
  }

  static std::string Idle(int row) {
    return fmt::format("{}/Content/AdministratorsItem[{}]", kList, row);
  }
  // Stops at the first row that is not visible, so the names come in the order shown and the
  // manager at work is not among them.
  std::vector<std::string> IdleNames() {
    std::vector<std::string> names;
    for (int row = 0; Visible(Idle(row)); ++row) names.push_back(Text(Idle(row) + "/lblName"));
    return names;
  }
};

TEST_F(Managers, AreHiredForThePriceShownAndTheFirstGoesToWork) {
  StartWith(350);
  Show(kDiggers, 2);
  EXPECT_EQ(Text(kDialog + "lblTitle"), "Diggers · Managers");
  EXPECT_FALSE(Visible(kWorking));
  EXPECT_EQ(Text(kPrice), "100");
  Tap(kHire);
  // The name is read from the team, since the test does not settle who gets hired.
  EXPECT_EQ(Text(kWorking + "/lblName"),
            Team(kDiggers).AdminAt(2)->AdministratorsTemp()->Data.Name);
  EXPECT_THAT(IdleNames(), IsEmpty());
  EXPECT_FALSE(Visible(kFew));

  EXPECT_EQ(Text(kPrice), "200");
  // 350 less 100 and 200 leaves 50, too little for a third. The second hire stays idle, and layer
  // 1 stays empty because the dialog was opened for layer 2.
  Tap(kHire);
  EXPECT_EQ(Player().Gold(), 50);
  EXPECT_EQ(IdleNames().size(), 1);
  EXPECT_TRUE(Visible(kFew));
  EXPECT_EQ(Team(kDiggers).AdminAt(1), nullptr);
  EXPECT_FALSE(Interactable(kHire));
  Player().SetGold(400);
  EXPECT_TRUE(Interactable(kHire));
  EXPECT_THAT(Overflowing("AdministratorsView"), IsEmpty());
}

TEST_F(Managers, TheSitesButtonsOpenTheirOwnWorkplaceAndReportTheFirstVisit) {
  StartWith(1000);
  const std::string site = "MainView/Scroll View/Viewport/Content/";
  const struct {
    const char* button;
    Workplace place;
    const char* mark;
  } kCases[] = {
      {"GroupMine/MineItem[1]/GroupAdmin/btnAdmin", {kDiggers, 2}, "rodivLogEvent(New_20,)"},
      {"GroupTop/GroupElevator/btnAdmin", {kLift}, "rodivLogEvent(New_12,)"},
      {"GroupTop/GroupWarehouse/btnAdmin", {ActorType::WarehouseWorker}, "rodivLogEvent(New_14,)"},
  };
  for (const auto& [button, place, mark] : kCases) {
    TapAndWait(site + button);
    EXPECT_THAT(Calls("partner"), testing::Contains(mark));
    Tap(kHire);
    // Hiring from the dialog shows which workplace it was opened for: the manager must turn up at
    // that very place.
    EXPECT_NE(Team(place.actor).AdminAt(place.layer), nullptr) << button;
    Tap(kDialog + "btnClose");
  }
}

TEST_F(Managers, TheTutorialsHireIsFree) {
  struct Tutorial : GuidePort {
    // Reports the hiring step alone as not yet played, until the game closes it; closing other
    // steps changes nothing.
    bool CheckGuidePlay(Guide step) const override { return step != Guide::kHireManager || hired; }
    void CloseGuide(Guide step, bool) override { hired |= step == Guide::kHireManager; }
    bool hired = false;
  };
  StartWith(0);
  Port<GuidePort>::Install<Tutorial>();
  Show(kDiggers);
  EXPECT_EQ(Text(kPrice), "0");
  Tap(kHire);
  ASSERT_TRUE(Visible(kWorking));
  EXPECT_EQ(Team(kDiggers).AdminAt(1)->SellPrice(), 0);
  // The free hire still counts as the first, so the next costs 200 and not 100.
  EXPECT_EQ(Text(kPrice), "200");
}

TEST_F(Managers, AreUsedAndSwappedAndStayAtWorkAfterARestart) {
  StartWith(0);
  Give(kRobin);
  Give(kRowan);
  Show(kDiggers);
  EXPECT_EQ(Text(Idle(0) + "/GroupInfo/lblSKillValue"), "Level-up cost -40%");
  EXPECT_FALSE(Interactable(Idle(0) + "/btnSkill"));
  EXPECT_FALSE(Visible(kWorking + "/btnSell"));
  Tap(kWorking + "/btnSkill");
  Wait(1);
  EXPECT_EQ(Text(kWorking + "/GroupInfo/lblSkillTime"), "Skill: 59s");
  EXPECT_TRUE(Visible(kWorking + "/GroupInfo/SliderCd"));
  EXPECT_FALSE(Interactable(kWorking + "/btnSkill"));

  // Robin's skill had 59 seconds left, yet once Rowan takes the place he is shown resting: leaving
  // work ends the skill.
  Tap(Idle(0) + "/btnWorkState");
  EXPECT_EQ(Text(kWorking + "/lblName"), "Rowan");
  EXPECT_THAT(IdleNames(), ElementsAre("Robin"));
  EXPECT_THAT(Text(Idle(0) + "/GroupInfo/lblSkillTime"), testing::StartsWith("Rest: 4m"));
  EXPECT_TRUE(Visible(Idle(0) + "/GroupInfo/SliderTime"));

  Show(kDiggers, 2);
  // Both layers draw on one team, so whoever idles at layer 1 is offered at layer 2 as well.
  EXPECT_THAT(IdleNames(), ElementsAre("Robin"));
  Tap(Idle(0) + "/btnWorkState");

  Restart();
  for (const auto& [layer, name] : {std::pair{1, "Rowan"}, {2, "Robin"}}) {
    Show(kDiggers, layer);
    EXPECT_EQ(Text(kWorking + "/lblName"), name);
  }
  // The loop ended on layer 2, so this sends Robin away and leaves Rowan at work.
  Tap(kWorking + "/btnWorkState");
  EXPECT_EQ(Team(kDiggers).AdminAt(2), nullptr);
  EXPECT_THAT(IdleNames(), ElementsAre("Robin"));
}

TEST_F(Managers, AreListedByRankAndSplitIntoTabsFromTheTenth) {
  StartWith(0);
  Give(kRemy, 7);
  for (const Row row : {kAlex, kAvery, kSasha}) Give(row);
  Show(kLift);
  EXPECT_FALSE(Visible(kTabs));
  EXPECT_EQ(IdleNames().size(), 9);
  EXPECT_FALSE(Visible(kFew));

  // Ten managers with one at work make nine idle and no tabs. Sending him off makes the tenth, and
  // the seven Remys part from the three who raise the speed.
  Tap(kWorking + "/btnWorkState");
  EXPECT_EQ(IdleNames(), std::vector<std::string>(7, "Remy"));
  Tap(kTabs + "/btnMoveSpeed");
  EXPECT_THAT(IdleNames(), ElementsAre("Avery", "Sasha", "Alex"));
  EXPECT_EQ(SpriteOf(kTabs + "/btnMoveSpeed"), "Texture/Public/UI_jiangogn_08a");
  EXPECT_EQ(SpriteOf(kTabs + "/btnWorkSpeed"), "Texture/Public/UI_jiangogn_8b");
}

TEST_F(Managers, EachNewOneIsBroughtIntoView) {
  // Enough gold for twenty hires however the price climbs. The seven idle at the start become ten
  // on the third hire, so the run also crosses into the tabbed list.
  StartWith(1e30);
  Give(kAvery, 8);
  Show(kLift);
  for (int hire = 0; hire < 20; ++hire) {
    TapAndWait(kHire);
    int row = 0;
    // The newest is last in the team but may stand in any row, as the list goes by rank.
    // Visibility is tested first because the row is dereferenced next.
    while (Visible(Idle(row)) && Game().Find(Idle(row))->At<AdministratorsItem>().Data() !=
                                     Team(kLift).ListAdmin().back()) {
      ++row;
    }
    ASSERT_TRUE(Visible(Idle(row))) << hire;
    const Rect view = Game().Describe(kList).rect;
    const Rect shown = Game().Describe(Idle(row)).rect;
    EXPECT_TRUE(view.Contains(shown.min) && view.Contains(shown.max)) << hire;
  }
}

TEST_F(Managers, ThreeExecutivesADayComeByVideo) {
  StartWith(0);
  Show(kLift);
  for (const char* left : {"2/3", "1/3", "0/3"}) {
    TapAndWait(kVideo);
    EXPECT_EQ(Text(kVideo + "/lblCount"), left);
  }
  EXPECT_FALSE(Interactable(kVideo));
  PayOut("VideoAdmin");
  EXPECT_THAT(Problems(), ElementsAre(Dropped("VideoAdmin")));
  EXPECT_EQ(Team(kLift).ListAdmin().size(), 3);
  EXPECT_EQ(Text(Idle(1) + "/lblLevel"), "Executive");
  // Hires by video leave the price in gold where it was.
  EXPECT_EQ(Text(kPrice), "100");
  EXPECT_EQ(Player().Gold(), 0);
}

TEST_F(Managers, AVideoAnsweredTwiceHiresOnceAndSpendsOneOfTheDaysHires) {
  StartWith(0);
  Show(kLift);
  Game().Devices().bridge.partner = Conduct::kSilent;
  TapAndWait(kVideo);
  // The tap alone hires nobody; only the partner's answer does.
  EXPECT_THAT(Team(kLift).ListAdmin(), IsEmpty());
  PayOut("VideoAdmin");
  PayOut("VideoAdmin");
  EXPECT_THAT(Problems(), ElementsAre(Dropped("VideoAdmin")));
  EXPECT_EQ(Team(kLift).ListAdmin().size(), 1);
  // The count is of hires left today: one of three is spent, though two answers came.
  EXPECT_EQ(Player().VideoAdminCount(), 2);
  EXPECT_EQ(Text(kVideo + "/lblCount"), "2/3");

  Restart();
  EXPECT_EQ(Team(kLift).ListAdmin().size(), 1);
  EXPECT_EQ(Player().VideoAdminCount(), 2);
}

TEST_F(Managers, AFullTeamTakesNeitherGoldNorAVideoHire) {
  StartWith(1000);
  Give(kAlex, Actor::kMaxAdmins - 1);
  Show(kLift);
  Game().Devices().bridge.partner = Conduct::kSilent;
  // The video is asked for while one place is free, and the hire for gold then takes that place.
  // The answer finds the team full, so it adds nobody and the day's count stays at 3.
  Tap(kVideo);
  Tap(kHire);
  PayOut("VideoAdmin");
  EXPECT_EQ(Text(kHire + "/Text"), "Team full");
  EXPECT_FALSE(Interactable(kVideo));
  Tap(kHire);
  EXPECT_EQ(Team(kLift).ListAdmin().size(), Actor::kMaxAdmins);
  EXPECT_EQ(Player().Gold(), 900);
  EXPECT_EQ(Player().VideoAdminCount(), 3);

  // The idle Alexes raise the speed, so their tab must be opened before one can be sold. The sale
  // frees a place, and the video is offered again.
  TapAndWait(kTabs + "/btnMoveSpeed");
  OfferForSale(0);
  Tap(kHalfPrice);
  EXPECT_TRUE(Interactable(kVideo));
}

TEST_F(Managers, AreSoldForHalfAtOnceOrForAllAfterAVideo) {
  StartWith(0);
  Give(kAlex, 3, 400);
  Show(kLift);
  OfferForSale(0);
  EXPECT_EQ(Text(kSale + "/GroupGold/lblGoldValue"), "400");
  EXPECT_THAT(Overflowing(kSale), IsEmpty());
  Tap(kSale + "/btnClose");
  EXPECT_EQ(IdleNames().size(), 2);

  OfferForSale(0);
  Tap(kHalfPrice);
  EXPECT_EQ(Player().Gold(), 200);
  EXPECT_EQ(IdleNames().size(), 1);

  // The 200 from the half sale and the full 400 make 600.
  OfferForSale(0);
  TapAndWait(kFullPrice);
  EXPECT_EQ(Player().Gold(), 600);
  EXPECT_FALSE(Visible(kSale));
  EXPECT_THAT(IdleNames(), IsEmpty());
}

TEST_F(Managers, AVideoThatPaysTwiceOrTooLateSellsNobodyElse) {
  StartWith(0);
  Give(kAlex, 4, 400);
  Show(kLift);
  Game().Devices().bridge.partner = Conduct::kSilent;
  OfferForSale(0);
  Tap(kFullPrice);
  PayOut("SellAdmin");
  // A second manager is on offer when the first one's video is answered again. The answer must not
  // sell him, so the gold stays at 400.
  OfferForSale(0);
  PayOut("SellAdmin");
  EXPECT_THAT(Problems(), ElementsAre(Dropped("SellAdmin")));
  EXPECT_EQ(Player().Gold(), 400);

  // The video is asked for one manager, who is then sold at half price. Its answer comes while the
  // next is on offer, and must neither sell him nor close his dialog.
  Tap(kFullPrice);
  Tap(kHalfPrice);
  OfferForSale(0);
  PayOut("SellAdmin");
  EXPECT_EQ(Player().Gold(), 600);
  EXPECT_EQ(IdleNames().size(), 1);
  EXPECT_TRUE(Visible(kSale));
}

}  // namespace
}  // namespace deepworks::test

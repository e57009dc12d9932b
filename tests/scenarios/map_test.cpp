// The world map and the prestige screen, played by taps.
#include <fmt/core.h>

#include "data/progress_modules.h"
#include "economy/idle_gold.h"
#include "economy/numerical_formula.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/player_prefs_tools.h"
#include "generated/text_ids.h"
#include "scenarios/scenario.h"
#include "screens/main/map/map_view.h"
#include "screens/upgrade/prestige/restart_game_view.h"
#include "services/voq_points.h"

namespace deepworks::test {
namespace {

using driver::SavedSite;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using VOQPoints::ADTrigger;

constexpr int kHour = 3600;
// Enough to bring the map's button.
constexpr int kLayers = 4;
constexpr double kFadeSeconds = 1.5;
constexpr double kSlideSeconds = 0.4;
constexpr char kCollectOffline[] = "OffLineRewardView/GroupOffLine/btnCollect";
constexpr char kPopUp[] = "WindownBoxView/picMask";

// A site without managers keeps the gold still while it is played.
SavedSite Quiet(int id) { return {.id = id, .layers = kLayers}; }
// Filled in by position, so the order of the fields matters. With managers the site goes on
// earning while play is elsewhere.
SavedSite Busy(int id) { return {id, kLayers, 15, 25, 25, /*managers=*/true}; }

std::string OnMap(std::string_view path) { return fmt::format("MapView/GroupMap/Map/{}", path); }

std::string InList(std::string_view panel, std::string_view path) {
  return fmt::format("MapView/{}/picBg/Scroll View/Viewport/Content/{}", panel, path);
}

MineDataItem& Site(int id) { return *GameTools::GetMineByID(id); }
// Gold per second with the multiples counted in, so gold divided by it gives the seconds it stands
// for.
double Rate(int id) { return NumericalFormula::GetScendGoldByMine(id, true); }

class MapTest : public Scenario {
 protected:
  // Every site but the current one, which is the last, was left an hour ago.
  void StartAt(const std::vector<SavedSite>& sites, double gold) {
    // The list must not be empty, as its last entry is taken for the current site; with a single
    // entry no site is backdated.
    Start({.sites = sites, .gold = gold});
    Wait(kFadeSeconds);
    // Set again because a site with managers may have earned during the wait.
    Player().SetGold(gold);
    for (const SavedSite& site : std::span(sites).first(sites.size() - 1)) {
      // Idle gold is reckoned from this saved time, so moving it back an hour gives the site an
      // hour's worth.
      PlayerPrefsTools::SetData(PlayerPrefsTools::GetMineOffLine(site.id, Site(site.id).MainlandId),
                                GameTools::GetTime() - kHour);
    }
  }

  void OpenMap() {
    Tap("MainView/GroupBottom/Right/btnMap");
    Wait(kFadeSeconds);
  }

  void OpenPanel(std::string_view button) {
    Tap(fmt::format("MapView/{}", button));
    Wait(kSlideSeconds);
  }

  // To be called after whatever sets off a change of site; until then the old site may still be
  // standing.
  void Arrive() {
    FinishLoading();
    Wait(kFadeSeconds);
  }

  void Travel(int site) {
    OpenMap();
    Tap(OnMap(fmt::format("btnGo{}", site)));
    Arrive();
  }

  // Which of a site's widgets are shown.
  std::string Shown(int site) {
    // A continent has five sites, numbered on the map from 1: site 7 gives (7 - 1) / 5 + 1 = 2 and
    // (7 - 1) % 5 + 1 = 2, the second button of the second continent.
    const std::string button =
        fmt::format("GroupMainland{}/btnMine{}/", (site - 1) / 5 + 1, (site - 1) % 5 + 1);
    std::string shown;
    for (const char* part : {"picIcon", "picLight", "Text", "picLock"}) {
      // Each part is followed by a space and the buttons are not, so a site with a lock and no
      // button reads "picLock " with the space at its end.
      if (Visible(OnMap(button + part))) shown += fmt::format("{} ", part);
    }
    for (const char* part : {"btnGo", "btnUnlock"}) {
      if (Visible(OnMap(part + std::to_string(site)))) shown += part;
    }
    return shown;
  }

  // Each continent has a purse of its own, whichever one is being played.
  static double Gold(int continent) { return Player().GetGoldByMainID(continent); }
};

TEST_F(MapTest, TheSecondSiteIsOfferedAndBoughtAndPlayMovesThere) {
  Start({.sites = {Quiet(1)}});
  OpenMap();
  EXPECT_EQ(Shown(1), "picIcon picLight btnGo");
  EXPECT_EQ(Shown(2), "picIcon Text picLock btnUnlock");
  EXPECT_EQ(Shown(3), "picLock ");
  // Site 6 belongs to the second continent, which is still closed, so not even a lock is shown.
  EXPECT_EQ(Shown(6), "");
  EXPECT_FALSE(Visible("MapView/GroupReset/btnReset"));
  const double price = Site(2).UnlockValue;
  // One hundredth short of the price: the tap must buy nothing.
  Player().SetGold(price * 0.99);
  Tap(OnMap("btnUnlock2"));
  EXPECT_FALSE(Site(2).IsUnlock());

  Player().SetGold(price * 1.5);
  Tap(OnMap("btnUnlock2"));
  EXPECT_EQ(Text("MapView/GroupTop/picBg/MapGroupGold/picBg/lblValue"),
            GameTools::GoldToString(price / 2));
  EXPECT_EQ(Text("WindownBoxView/picTitle/lblText"), "Copper Glen");
  EXPECT_TRUE(Visible("MapView/GroupReset/btnReset"));
  EXPECT_TRUE(PlayerPrefsTools::GetBool("fb_mobile_add_to_wishlist"));
  // Closing the pop-up leads on to the new site, so the loading is waited for only after it.
  Tap(kPopUp);
  Arrive();
  EXPECT_EQ(GameTools::NowMineId(), 2);
  EXPECT_EQ(Gold(1), price / 2);

  OpenMap();
  EXPECT_EQ(Shown(1), "picIcon Text btnGo");
  EXPECT_EQ(Shown(3), "picIcon Text picLock btnUnlock");
  EXPECT_EQ(Text("MapView/GroupReset/btnReset/picMineCount/lblMineCount"), "2");
  // Going to the site already being played just closes the map, so no arrival is waited for.
  Tap(OnMap("btnGo2"));
  EXPECT_FALSE(Visible("MapView"));
  EXPECT_TRUE(Tappable("MainView/GroupBottom/Right/btnMap"));
}

TEST_F(MapTest, TheIdleGoldOfASiteIsPaidOnceOnComingBack) {
  // The current site has no managers, so the gold that comes in can be traced to site 1.
  StartAt({Busy(1), Quiet(2)}, 0);
  const double rate = NumericalFormula::GetScendGoldByMine(1, /*is_add_multiple=*/false);
  // The rate is divided by below, so a zero must end the test here.
  ASSERT_GT(rate, 0);
  Open<MapView>();
  Wait(1);
  EXPECT_EQ(Text(OnMap("GroupMainland1/btnMine1/Text")),
            GameTools::GoldToString(IdleGold(Site(1))));
  Tap(OnMap("btnGo1"));
  Arrive();
  Tap(kCollectOffline);
  Wait(3);
  // Site 1 has managers and earns while it is played, which is why the hour may be some seconds
  // off.
  EXPECT_NEAR(Gold(1) / rate, kHour, 30);

  // Leaving and coming straight back must not pay the hour again. A second payment would bring the
  // figure near 7200 seconds, far outside the margin.
  Travel(2);
  Travel(1);
  EXPECT_FALSE(Visible("OffLineRewardView"));
  EXPECT_NEAR(Gold(1) / rate, kHour, 60);
}

TEST_F(MapTest, AContinentNeedsEverySiteAndTheGoldOfTheOneBefore) {
  const std::string buy = OnMap("GroupMainland2/btnUnlock");
  const std::string hint = OnMap("GroupMainland2/Clouds/picSign/lblHint");
  Start({.sites = {Quiet(1), Quiet(2), Quiet(3), Quiet(4)}});
  const double price = GameTools::GetMainlandByID(2)->UnlockValue;
  // Kept to show later that the purchase leaves the second continent's purse alone.
  const double own_gold = Gold(2);
  Player().SetGold(price * 2);
  OpenMap();
  // There is twice the gold needed, so only the missing fifth site can be holding the button back.
  EXPECT_FALSE(Interactable(buy));
  EXPECT_EQ(Text(hint), LanguageManager::ToString(text::kMapContinentHint));

  Tap(OnMap("btnUnlock5"));
  Tap(kPopUp);
  Arrive();
  // At once, and not only from the next second's refresh on.
  Tap("MainView/GroupBottom/Right/btnMap");
  // Steps frame by frame until the hint exists, so that its text is read as early as possible. The
  // limit of 600 keeps a missing hint from hanging the test.
  for (int frame = 0; !Game().Find(hint) && frame < 600; ++frame) Step();
  Game().Reveal(hint);
  EXPECT_EQ(Text(hint), LanguageManager::ToString(text::kMapContinentReached));
  Wait(kFadeSeconds);
  Player().SetGold(price * 0.99);
  EXPECT_FALSE(Interactable(buy));
  Player().SetGold(price * 2);
  EXPECT_TRUE(Visible(buy + "/PicLight"));
  Tap(buy);
  Arrive();

  // What follows is read from the saved game, so the purchase must have been stored and not just
  // shown.
  Restart();
  EXPECT_EQ(GameTools::NowMineId(), 6);
  EXPECT_EQ(GameTools::NowMainlandId(), 2);
  // Twice the price was set and one price paid, out of the first continent's purse.
  EXPECT_EQ(Gold(1), price);
  EXPECT_EQ(Gold(2), own_gold);
  Open<MapView>();
  EXPECT_FALSE(Visible(OnMap("GroupMainland2/Clouds")));
  EXPECT_TRUE(Visible(OnMap("GroupMainland3/Clouds")));
  EXPECT_TRUE(Tappable(OnMap("btnGo6")));
}

class MapVideoTest : public MapTest {
 protected:
  // Sites 1 and 2 are on the first continent, 7 and 6 on the second, and 6 is being played. The
  // base class is complete by now, so the game can be started and tapped from here, and each test
  // begins with the collecting panel open.
  MapVideoTest() {
    StartAt({Busy(1), Busy(2), Busy(7), Quiet(6)}, 0);
    OpenMap();
    OpenPanel("GroupCollect/btnCollect");
  }

  void Watch(std::string_view row, std::string_view button) {
    Tap(InList("GroupCollect", fmt::format("{}/GroupButton/{}", row, button)));
    Wait(1.5);
  }
};

TEST_F(MapVideoTest, CollectingPaysOneContinentItsIdleGoldOnce) {
  const double rate = Rate(1) + Rate(2);
  EXPECT_EQ(Text(InList("GroupCollect", "GroupCollectItem[1]/CollectItem/lblGoldValue")),
            "You are here");
  // The row without an index is the first, here the first continent; "[1]" is the second.
  Watch("GroupCollectItem", "btnCollect");
  const double paid = Gold(1);
  EXPECT_NEAR(paid / rate, kHour, 10);
  EXPECT_EQ(Gold(2), 0);
  // Collecting starts site 1's count afresh, so it holds less than three seconds' worth, while
  // site 7 on the other continent keeps its full hour.
  EXPECT_LT(IdleGold(Site(1)), Rate(1) * 3);
  EXPECT_GT(IdleGold(Site(7)), Rate(7) * kHour);
  Tap(kPopUp);

  Wait(1);
  // These answers belong to no video that is awaited, so they must bring no gold, no boost and no
  // pop-up.
  Raise(EventNameList::OnViewVideoCallBack, {ADTrigger::MapCollect, 1});
  Raise(EventNameList::OnViewVideoCallBack, {ADTrigger::MapDoubleUp, {}});
  EXPECT_EQ(Gold(1), paid);
  EXPECT_EQ(Player().GetDoubleIncomeTime(1), 0);
  EXPECT_FALSE(Visible("WindownBoxView"));
}

TEST_F(MapVideoTest, TheBoostReachesEveryOpenSiteOfItsContinent) {
  const int grant = Player().AddDoubleIncomeTimeValue();
  Watch("GroupCollectItem[1]", "btnUpAll");
  // The site being played uses up its boost as time passes, hence the margin; site 7 is not played
  // and holds the grant in full. Site 8 is not open and site 1 is on the other continent, so both
  // get nothing.
  EXPECT_NEAR(Player().DoubleIncomeTime(), grant, 2);
  EXPECT_EQ(Player().GetDoubleIncomeTime(7), grant);
  EXPECT_EQ(Player().GetDoubleIncomeTime(8), 0);
  EXPECT_EQ(Player().GetDoubleIncomeTime(1), 0);
  EXPECT_EQ(Text(InList("GroupCollect", "GroupCollectItem[1]/CollectItem[1]/lblUp")),
            "Video boost: " + GameTools::TimeToString(grant));
}

TEST_F(MapTest, OnePanelIsOpenAtATimeAndEveryTextFitsInALateGame) {
  Start(LateGame());
  Player().SetResetGameCount(15, 4);
  Open<MapView>();
  OpenPanel("GroupReset/btnReset");
  EXPECT_TRUE(Tappable("MapView/GroupReset/picBg/btnClose"));
  // Opening one panel puts the other away, so the close button of the first can no longer be
  // tapped.
  OpenPanel("GroupCollect/btnCollect");
  EXPECT_FALSE(Tappable("MapView/GroupReset/picBg/btnClose"));
  EXPECT_FALSE(ViewManager::Instance().map->isFinger);
  Open<RestartGameView>(15, false);
  EXPECT_THAT(Overflowing("MapView"), IsEmpty());
  EXPECT_THAT(Overflowing("RestartGameView"), IsEmpty());
  Tap("RestartGameView/picMask");
  // The collecting panel is still open beneath the closed view, so the flag must stay false until
  // that panel is closed too.
  EXPECT_FALSE(ViewManager::Instance().map->isFinger);

  OpenPanel("picMask");
  EXPECT_FALSE(Tappable("MapView/GroupCollect/picBg/btnClose"));
  EXPECT_TRUE(ViewManager::Instance().map->isFinger);
  Tap("MapView/GroupTop/btnClose");
  Wait(kFadeSeconds);
  EXPECT_FALSE(Visible("MapView"));
}

TEST_F(MapTest, ThePictureCoversTheScreenAtEveryShapeZoomAndCorner) {
  Prepare({});
  for (const PixelSize size : {PixelSize(1600, 400), PixelSize(540, 960), PixelSize(200, 1400)}) {
    options.devices.size = size;
    Start();
    Wait(kFadeSeconds);
    Open<MapView>();
    const Rect screen = Game().Describe("MapView").rect;
    const float bar = Game().Describe("MapView/GroupTop").rect.max.y;
    // Thirty notches either way are meant to run into the limits of the zoom.
    for (const float notches : {-30.0f, 30.0f}) {
      Game().Wheel(screen.Center(), notches);
      for (const float way : {-1.0f, 1.0f}) {
        // The distance is added to both coordinates and is far longer than the screen, so the drag
        // ends with the picture stopped at a corner.
        Game().Drag(screen.Center(), screen.Center() + way * 9000, 0.1);
        const Rect sea = Game().Describe(OnMap("picMap")).rect;
        // Dragged down and right, the picture's upper left corner must meet the screen's left edge
        // and the underside of the top bar; dragged the other way, its lower right corner must
        // meet the screen's.
        const Vec2 gap = way > 0 ? sea.min - Vec2(screen.min.x, bar) : sea.max - screen.max;
        EXPECT_LT(glm::length(gap), 0.1f) << size.x << "x" << size.y;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(sea.Size(), screen.Size())));
      }
    }
  }
}

// The site being played, from the lowest on the picture to the highest.
class MapOpeningTest : public MapTest, public testing::WithParamInterface<int> {
 protected:
  // Its name plate, go button and pin lie wholly on the screen, below the top bar and above the
  // bottom one, which stands there once the panels' buttons do.
  void ExpectWhollyInView(int site) {
    const Rect screen = Game().Describe("MapView").rect;
    const float top = Game().Describe("MapView/GroupTop").rect.max.y;
    // The bottom bar comes with the second site. Without it the room reaches down to the edge of
    // the screen.
    const bool barred = site > 1;
    EXPECT_EQ(Visible("MapView/GroupBottom"), barred);
    EXPECT_EQ(Visible("MapView/GroupCollect/btnCollect"), barred);
    const float bottom = barred ? Game().Describe("MapView/GroupBottom").rect.min.y : screen.max.y;
    const std::string button =
        fmt::format("GroupMainland{}/btnMine{}/", (site - 1) / 5 + 1, (site - 1) % 5 + 1);
    for (const std::string& part :
         {button + "picIcon", button + "picLight/picPin", fmt::format("btnGo{}", site)}) {
      const Rect rect = Game().Describe(OnMap(part)).rect;
      EXPECT_GE(rect.min.x, screen.min.x - 0.5f) << part;
      EXPECT_LE(rect.max.x, screen.max.x + 0.5f) << part;
      EXPECT_GE(rect.min.y, top - 0.5f) << part;
      EXPECT_LE(rect.max.y, bottom + 0.5f) << part;
    }
    // No continent's banner stands half under a bar.
    for (int continent = 1; continent <= 3; ++continent) {
      const Rect rect =
          Game().Describe(OnMap(fmt::format("GroupMainland{}/picBanner", continent))).rect;
      for (const float edge : {top, bottom}) {
        // A banner may lie wholly on either side of an edge but not across it. With an edge at
        // 100, one from 60 to 140 fails, and one from 100.3 to 180 passes within the half pixel
        // allowed.
        EXPECT_FALSE(rect.min.y < edge - 0.5f && edge + 0.5f < rect.max.y)
            << "continent " << continent << " spans " << rect.min.y << " to " << rect.max.y;
      }
    }
  }
};

TEST_P(MapOpeningTest, ShowsTheCurrentSiteWhollyAtEveryZoom) {
  const int current = GetParam();
  std::vector<SavedSite> sites;
  for (int id = 1; id <= current; ++id) sites.push_back(Quiet(id));
  Prepare({.sites = sites});
  for (const PixelSize size : {PixelSize(540, 960), PixelSize(1080, 2340)}) {
    options.devices.size = size;
    Start();
    Wait(kFadeSeconds);
    // The zoom stays as the player left it when the map is opened again.
    for (const float notches : {0.0f, -30.0f, 30.0f}) {
      // The first opening only sets the zoom; the check is made on the second, which has to bring
      // the site into view at that zoom.
      Open<MapView>();
      Game().Wheel(Game().Describe("MapView").rect.Center(), notches);
      Tap("MapView/GroupTop/btnClose");
      Wait(kFadeSeconds);
      Open<MapView>();
      SCOPED_TRACE(fmt::format("{}x{}, {} notches", size.x, size.y, notches));
      ExpectWhollyInView(current);
      Tap("MapView/GroupTop/btnClose");
      Wait(kFadeSeconds);
    }
    Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(, MapOpeningTest, testing::Values(5, 1, 3, 10, 15),
                         [](const auto& tested) { return fmt::format("Site{}", tested.param); });

// The benchmark ChangeSite watches the heap over a long run.
TEST_F(MapTest, ChangesOfSiteLeaveNothingBehind) {
  constexpr int kRounds = 3;
  Start({.sites = {Quiet(1), Quiet(2)}});
  Wait(kFadeSeconds);
  std::vector<size_t> components;
  for (int round = 0; round < kRounds; ++round) {
    Travel(1);
    Travel(2);
    // Counted at site 2 in each round, so the figures can be compared. The first round is the
    // measure, and a single component left behind by a later one makes the counts differ.
    components.push_back(Game().GetEngine().Root().Collect<Component>().size());
  }
  EXPECT_THAT(components, testing::Each(components.front()));
}

class PrestigeTest : public MapTest {
 protected:
  static constexpr char kConfirm[] = "RestartGameView/GroupBackGround/btnRestartGame";
  // Of the first site's first step.
  static constexpr double kPrice = 3e15;
  static constexpr int kDiamonds = 100;
  // Enough for the second step too.
  static constexpr double kGold = 1e19;

  // Fails unless the first site has had all of one prestige or none of it.
  static bool HasHappened() {
    // The comparison with a bool also rules out a second prestige, as true counts as 1. Diamonds,
    // gold and layers must then all tell the same story: 100, one price less and no layers, or 0,
    // all the gold and four layers.
    const bool counted = Player().GetResetGameCount(1) > 0;
    EXPECT_EQ(Player().GetResetGameCount(1), counted);
    EXPECT_EQ(Player().Diamond(), counted * kDiamonds);
    // The margin is a hundredth of the price, 3e13, so a price paid or not paid cannot be
    // mistaken, even beside 1e19.
    EXPECT_NEAR(Gold(1), kGold - counted * kPrice, kPrice / 100);
    EXPECT_EQ(Site(1).NowLayerCount(), counted ? 0 : kLayers);
    return counted;
  }
};

TEST_F(PrestigeTest, TheCurrentSiteStartsAfreshOncePerConfirmation) {
  StartAt({Quiet(1)}, kGold);
  Tap("MainView/GroupButton/Side/btnReset");
  Wait(kSlideSeconds);
  Tap("RestartGameView/picMask");
  EXPECT_FALSE(Visible("MainView/GroupButton/Side/btnReset"));

  Open<RestartGameView>(1, true);
  EXPECT_EQ(Text("RestartGameView/GroupBackGround/GroupInfo/picBG/GroupNext/lblMultiple"), "2x");
  Player().SetGold(kPrice * 0.99);
  EXPECT_FALSE(Interactable(kConfirm));
  Player().SetGold(kGold);
  Tap(kConfirm);
  // Sends a second click straight to the button, without going through a tap. There is gold for
  // another step, so only the game's own guard keeps it from counting twice.
  Game().Find(kConfirm)->At<Button>().Clicked().Emit();
  EXPECT_THAT(Calls("analytics"), Contains(HasSubstr("resetnum,1_1")).Times(1));
  Wait(2);
  Arrive();
  EXPECT_TRUE(HasHappened());
}

TEST_F(PrestigeTest, AnotherSiteIsPaidForInItsOwnGoldAndKeepsWhatItHadEarned) {
  StartAt({Busy(1), Quiet(6)}, kPrice);
  // Empties the purse of the continent being played, so the price can only come out of the first
  // one's.
  Player().SetGold(0);
  const double idle = IdleGold(Site(1));
  OpenMap();
  OpenPanel("GroupReset/btnReset");
  Tap(InList("GroupReset", "ResetGameItem/Group3/btnResetGame"));
  Wait(kSlideSeconds);
  Tap(kConfirm);
  EXPECT_EQ(Gold(1), 0);
  Tap(kPopUp);
  Arrive();
  // The hour site 1 earned before its prestige is still paid out on arrival, though its layers are
  // gone.
  Tap(kCollectOffline);
  EXPECT_EQ(GameTools::NowMineId(), 1);
  EXPECT_EQ(Site(1).NowLayerCount(), 0);
  EXPECT_EQ(Site(6).NowLayerCount(), kLayers);
  EXPECT_GE(Gold(1), idle);
  EXPECT_EQ(Gold(2), 0);
}

TEST_F(PrestigeTest, TheListGivesEachSitesMultipleAsAWholeNumberAndCountsInTimes) {
  StartAt({{.id = 7, .layers = kLayers}, {.id = 1, .layers = kLayers, .prestiges = 2}}, kGold);
  OpenMap();
  OpenPanel("GroupReset/btnReset");
  const auto row = [this](int index, std::string_view path) {
    return Text(InList("GroupReset", fmt::format("ResetGameItem[{}]/{}", index, path)));
  };
  // The rows go by site and not by the order saved: the first is site 1 with its two prestiges,
  // the second site 7 with none.
  EXPECT_EQ(row(0, "Group1/lblValue"), "4");
  EXPECT_EQ(row(0, "Group3/picIcon/lblValue"), "2x");
  EXPECT_EQ(row(1, "Group1/lblValue"), "1.00K");
  EXPECT_EQ(row(1, "Group3/picIcon/lblValue"), "0x");
}

TEST_F(PrestigeTest, TheEndOfTheLadderOffersNothing) {
  StartAt({{.prestiges = 5}}, kGold);
  Open<RestartGameView>(1, true);
  // With this much gold, a missing button cannot be put down to the price.
  Player().SetGold(1e99);
  EXPECT_TRUE(Visible("RestartGameView/GroupBackGround/objNone"));
  EXPECT_FALSE(Visible(kConfirm));
}

// One moment at which the game ends after site 1's prestige is confirmed, either from that site or
// from another.
struct Interruption {
  int current_site;
  // After the confirmation: the pop-up stands for two, and then come the fade and the loading.
  double seconds;
  // Whether the process is cut off or closed in the ordinary way.
  bool killed;
};

class InterruptedPrestigeTest : public PrestigeTest,
                                public testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedPrestigeTest, HappensWhollyOrNotAtAll) {
  const auto [current_site, seconds, killed] = GetParam();
  StartAt(current_site == 1 ? std::vector{Quiet(1)} : std::vector{Quiet(1), Quiet(current_site)},
          kGold);
  Open<RestartGameView>(1, false);
  Tap(kConfirm);
  Wait(seconds);
  // A pause saves, as a tick does.
  Away(0);
  killed ? Kill() : Quit();
  Start();
  // An ordinary exit completes the prestige at any moment, while a kill keeps it only once the
  // pop-up's two seconds are over: killed at 1.5 leaves nothing done, at 2.1 everything. The call
  // also checks that no half of it was saved.
  EXPECT_EQ(HasHappened(), !killed || seconds > 2);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedPrestigeTest,
                         testing::ValuesIn<std::vector<Interruption>>({{1, 0, false},
                                                                       {1, 1.5, true},
                                                                       {1, 2.1, true},
                                                                       {2, 0, true},
                                                                       {2, 1.5, false},
                                                                       {2, 2.1, false},
                                                                       {2, 2.7, true}}),
                         [](const auto& tested) {
                           // Test names may hold no dot, so the seconds are given in thousandths:
                           // 2.7 becomes "From2KilledAfter2700ms".
                           const Interruption& at = tested.param;
                           return fmt::format("From{}{}After{}ms", at.current_site,
                                              at.killed ? "Killed" : "Quit", at.seconds * 1000);
                         });

}  // namespace
}  // namespace deepworks::test

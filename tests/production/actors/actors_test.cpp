/*
 * Tests the diggers, the lift and the storehouse of a mine: levels, layer locks, managers, stocks
 * and saved text. Most tests act on the current site and then read the events raised and the
 * reports sent, both of which are emptied when taken. The later ones build actors straight from
 * saved text, since loading happens in the constructor, and compare what they save again. Damaged
 * text must be repaired field by field and reported as a problem.
 */
#include <map>

#include "data/production_modules.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "support/event_log.h"
#include "support/sites.h"

namespace deepworks {
namespace {

using test::EventLog;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Rows of the manager table.
constexpr int kJuniorDigger = 1;
constexpr int kJuniorLift = 10;
constexpr int kTopLift = 18;
constexpr int kSeniorStore = 26;
constexpr int kStoreLoadSkill = 33;

class Actors : public test::Sites {
 protected:
  Actors() {
    // What this reports is thrown away, so each test sees only its own reports.
    Player().Init();
    TakeReports();
  }

  static Playerinfo& Player() { return Playerinfo::Instance(); }

  // The row decides which actor gets the manager; the layer matters only to the diggers. The sale
  // test relies on the 1000 passed here.
  static Administrators* Hire(int row_id, int layer = 1) {
    const auto* row = GetDataModule<AdministratorsDataModule>()->GetDataByID(row_id);
    return GameTools::GetNowActor(row->ActorType)->AddAdministrators(1000, false, layer, row);
  }

  // Worked out anew at each call, so it rises while a skill runs. Keep the result to compare with
  // later.
  static double StoreAbility() {
    return NumericalFormula::GetWorkerAbility(ActorType::WarehouseWorker, 1, Storehouse().Level());
  }
};

TEST_F(Actors, LevelsStopAtTheTableAndEachIsReportedOnce) {
  EventLog raised(EventNameList::OnLevelUp);
  // Repeating level 2 and going back to 1 send no report; only levels reached for the first time
  // do.
  for (const int level : {2, 2, 1, 3}) Lift().SetLevel(level);
  Storehouse().SetLevel(4);
  Layer(2).SetLevel(3);
  EXPECT_THAT(TakeReports(), ElementsAre("huilerlevel 1_2", "huilerlevel 1_3",
                                         "transporterlevel 1_4", "farmerlevel 1_2_3"));
  EXPECT_EQ(PlayerPrefsTools::GetInt("farmerlevel_1_2"), 3);
  // The lift raises this event at each of its four calls, even without a change, and the
  // storehouse once. Layers have an event of their own, so they are also missing from the list
  // below.
  EXPECT_THAT(raised.Take(), SizeIs(5));

  for (const ActorType type : kActorTypes) {
    Actor& actor = *GameTools::GetNowActor(type);
    // Five above the highest level of the table must end at the highest.
    actor.SetLevelAt(1, actor.DataTemp()->MaxLevel + 5);
    EXPECT_EQ(actor.LevelAt(1), actor.DataTemp()->MaxLevel);
  }
  EXPECT_THAT(raised.Take(), ElementsAre(ActorType::ElevatorWorker, ActorType::WarehouseWorker));
  EXPECT_EQ(Layer(2).GetLastLevelDataTemp()->Data.Level, 2);
}

TEST_F(Actors, DiggerLevelsSetTheGuideFlagsOnce) {
  EventLog flags(EventNameList::OnSaveData_Bool);
  EventLog raised(EventNameList::OnMineLevelUp);
  // Only reaching 5 and 10 writes a flag. The 1 at the end of its name is the site, not the layer,
  // which is 3.
  const std::pair<int, std::vector<std::string>> steps[] = {
      {4, {}}, {5, {"IsMinerLevelFive1"}}, {9, {}}, {10, {"IsMinerLevelTen1"}}, {11, {}}};
  for (const auto& [level, written] : steps) {
    Layer(3).SetLevel(level);
    EXPECT_EQ(flags.Take(), written) << level;
    EXPECT_THAT(raised.Take(), ElementsAre(3));
  }
}

TEST_F(Actors, TheLockStartsTheCountdownAndCountsOpenLayers) {
  // In double precision this product falls just short of 27.
  ASSERT_EQ(Layer(5).LayerDataTemp()->Data.RemoveObstaclesTime, 30);
  // 0.9f is slightly below 0.9, so in double the product is about 26.9999993 and would be cut to
  // 26. In float it rounds to 27.
  Player().ScienceCoinAttribute.RemoveObsTime = 0.9f;
  Layer(5).SetMineLockType(MineLockType::OnTime);
  EXPECT_EQ(Layer(5).UnLockTime(), 27);
  Layer(5).SetUnLockTime(-1);
  EXPECT_EQ(Layer(5).UnLockTime(), 0);

  EXPECT_EQ(Site(1).NowLayerCount(), 0);
  // A layer whose obstacle is still being removed does not count; only unlocking adds one.
  Layer(1).SetMineLockType(MineLockType::Unlock);
  EXPECT_EQ(Site(1).NowLayerCount(), 1);
}

TEST_F(Actors, OnlyTheFirstHireOfAWorkplaceStartsWork) {
  EventLog changes(EventNameList::OnNowAdminChange);
  EventLog flags(EventNameList::OnSaveData_Bool);
  const Administrators* first = Hire(kJuniorDigger, 2);
  const Administrators* second = Hire(kJuniorDigger, 2);
  EXPECT_EQ(Layer(2).NowWorkAdmin(), first);
  EXPECT_TRUE(first->IsWork() && !second->IsWork());
  // Without a layer the question covers all layers; with 1 it covers the first, where nobody was
  // hired.
  EXPECT_TRUE(Diggers().IsHaveAdmin() && !Diggers().IsHaveAdmin(1));

  EXPECT_FALSE(Lift().OnUseSkill());
  EXPECT_EQ(Hire(kTopLift)->AdminId(), 1100);
  // The flag waits until diggers, lift and storehouse all have a manager at work, which the next
  // hire brings about.
  EXPECT_THAT(flags.Take(), IsEmpty());
  EXPECT_EQ(Hire(kSeniorStore)->AdminId(), 3300);
  EXPECT_THAT(flags.Take(), ElementsAre("IsHaveThreeNowAdmin1"));
  // The second digger manager took no seat and so raised no event.
  EXPECT_THAT(changes.Take(),
              ElementsAre(Workplace{ActorType::MiningArea, 2}, Workplace{ActorType::ElevatorWorker},
                          Workplace{ActorType::WarehouseWorker}));
}

TEST_F(Actors, AVideoHireIsOfTheTopRankAndNotCounted) {
  // The row is drawn at random, so one hire would prove little.
  for (int i = 0; i < 20; ++i) {
    const auto* row = Lift().AddAdministrators(0, true, 1)->AdministratorsTemp();
    EXPECT_EQ(row->AdminLevel, AdminLevel::Implement);
    EXPECT_EQ(row->ActorType, ActorType::ElevatorWorker);
  }
  EXPECT_EQ(Lift().CreateAdminCount(), 0);
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(Actors, BoughtHiresFollowTheWeightsOfTheRanks) {
  constexpr int kHires = 1500;
  std::map<AdminLevel, double> share;
  for (int i = 0; i < kHires; ++i) {
    const Administrators* admin = Diggers().AddAdministrators(0, false, 1);
    share[admin->AdministratorsTemp()->AdminLevel] += 1.0 / kHires;
    // Removed at once, because an actor holds no more than a hundred managers.
    Diggers().RemoveAdministrators(admin, false);
  }
  ASSERT_THAT(share, SizeIs(3));
  double total = 0;
  for (const auto& [rank, seen] : share) total += GameConfigs::DicAdminWeight[rank];
  for (const auto& [rank, seen] : share) {
    // The weights need not add up to 1, so each is divided by their sum. With 1500 hires the
    // standard error is at most 0.013, well inside the tolerance.
    EXPECT_NEAR(seen, GameConfigs::DicAdminWeight[rank] / total, 0.03);
  }
}

TEST_F(Actors, AnActorHoldsAHundredManagers) {
  for (int i = 0; i < 100; ++i) ASSERT_NE(Hire(kJuniorDigger), nullptr);
  EXPECT_EQ(TakeReports(), std::vector<std::string>(100, "Hiremanager"));
  // The refused hire is neither counted nor reported.
  EXPECT_EQ(Hire(kJuniorDigger), nullptr);
  EXPECT_EQ(Diggers().CreateAdminCount(), 100);
  EXPECT_THAT(TakeReports(), IsEmpty());

  const auto& admins = Diggers().ListAdmin();
  EXPECT_EQ(admins[9]->AdminId(), 2209);
  // After the leading 22 the number gets a zero in front up to and including 10, so 9 gives 2209,
  // 10 gives 22010 and 11 gives 2211. Saved games refer to managers by these ids.
  EXPECT_EQ(admins[10]->AdminId(), 22010);
  EXPECT_EQ(admins[11]->AdminId(), 2211);
}

TEST_F(Actors, AHireAfterASaleGetsAnIdOfItsOwn) {
  const Administrators* sold = Hire(kJuniorLift);
  EXPECT_EQ(Hire(kJuniorLift)->AdminId(), 1201);
  Lift().RemoveAdministrators(sold, true);
  // One manager is left at this point, so an id taken from the length of the list would be 1201
  // again.
  EXPECT_EQ(Hire(kJuniorLift)->AdminId(), 1202);

  Load(Mines().GetSaveStr());
  // The sale emptied the seat, so the newest hire took it, and the saved game must find the same
  // one.
  EXPECT_EQ(Lift().NowWorkAdmin(), Lift().ListAdmin().back());
}

TEST_F(Actors, ASalePaysOnceAndEmptiesTheSeat) {
  const Administrators* digger = Hire(kJuniorDigger, 2);
  const Administrators* lift = Hire(kJuniorLift);
  Player().SetGold(0);

  // The lift does not own this manager, so nothing is paid or removed. The two sales by the
  // diggers then bring 500 once.
  Lift().RemoveAdministrators(digger, false);
  Diggers().RemoveAdministrators(digger, true);
  Diggers().RemoveAdministrators(digger, true);
  EXPECT_EQ(Player().Gold(), 500);
  EXPECT_EQ(Layer(2).NowWorkAdmin(), nullptr);
  EXPECT_THAT(Diggers().ListAdmin(), IsEmpty());

  Lift().RemoveAdministrators(lift, false);
  // Removed with false, the manager brings in the full 1000; with true above it was 500.
  EXPECT_EQ(Player().Gold(), 1500);
  EXPECT_EQ(Lift().NowWorkAdmin(), nullptr);
}

TEST_F(Actors, StorehouseWorkersShareTheDeliveredStock) {
  const double ability = StoreAbility();
  double load = -1;
  // With an empty stock and nothing reserved the worker may still go, with a load of 0. Starting
  // from -1 shows that the load is really written.
  EXPECT_TRUE(Storehouse().OnPreLoad(load));
  EXPECT_EQ(load, 0);
  Storehouse().UnPreLoad(load);

  Lift().SetNowLoadVlaue(2.5 * ability);
  Lift().OnDischargeCargo();
  EXPECT_EQ(Lift().NowLoadVlaue(), 0);
  // A stock of 2.5 loads is reserved as 1, 1 and 0.5. The fourth worker is refused, because all of
  // it is spoken for although none has left yet.
  for (const double share : {1.0, 1.0, 0.5}) {
    EXPECT_TRUE(Storehouse().OnPreLoad(load));
    EXPECT_EQ(load, share * ability);
  }
  EXPECT_FALSE(Storehouse().OnPreLoad(load));
  EXPECT_EQ(load, 0);

  EventLog stock(EventNameList::OnElevatorCumulativeLoadValueChange);
  // Only this takes the load out of the stock: 2.5 less 1 leaves 1.5.
  Storehouse().UnPreLoad(ability);
  EXPECT_THAT(stock.Take(), ElementsAre(1.5 * ability));
}

TEST_F(Actors, ReservationsNeverExceedTheStockWhenASkillEnds) {
  Administrators* admin = Hire(kStoreLoadSkill);
  const double ability = StoreAbility();
  ASSERT_TRUE(Storehouse().OnUseSkill());
  // Enough for one load under the skill and half a load without it.
  const double stock = StoreAbility() + ability / 2;
  Lift().SetCumulativeLoadValue(stock);

  double strong = 0;
  double weak = 0;
  ASSERT_TRUE(Storehouse().OnPreLoad(strong));
  ASSERT_GT(strong, ability);
  admin->SetSkillTime(0);
  ASSERT_TRUE(Storehouse().OnPreLoad(weak));
  // The first reservation must keep its size after the skill ends. Recounting it at the weaker
  // ability would promise the second worker more than is left.
  EXPECT_EQ(strong + weak, stock);
}

TEST_F(Actors, LoadingAnnouncesStocksAndManagersButNoProgress) {
  EventLog stocks(EventNameList::MinerWorkComplete);
  EventLog admins(EventNameList::OnNowAdminChange);
  EventLog delivered(EventNameList::OnElevatorCumulativeLoadValueChange);
  EventLog levels(EventNameList::OnLevelUp);
  EventLog layer_levels(EventNameList::OnMineLevelUp);
  EventLog flags(EventNameList::OnSaveData_Bool);

  const MiningArea fresh(1, 1, 30);
  // A layer's entry holds its number, lock, seconds of obstacle left, stock, manager id and level.
  // Layer 1 is thus open with 7.5 in stock, manager 2200 and level 12.
  const MiningArea diggers(1, 1, 2, "2200,1,1,50,0,0,|1|1|1,4,0,7.5,2200,12;2,1,9,0,NULL,1");
  const ElevatorWorker lift(1, 1, "|8|0|3|NULL|2E+20");
  const ElevatorWorker bare_lift(1, 1, "|8|0|3|NULL|");

  EXPECT_THAT(stocks.Take(), ElementsAre(1, 2));
  EXPECT_THAT(admins.Take(), SizeIs(4));
  // The second lift has an empty last field and announces no stock.
  EXPECT_THAT(delivered.Take(), ElementsAre(2e20));
  EXPECT_THAT(levels.Take(), IsEmpty());
  EXPECT_THAT(layer_levels.Take(), IsEmpty());
  EXPECT_THAT(flags.Take(), IsEmpty());
  EXPECT_THAT(TakeReports(), IsEmpty());
  EXPECT_EQ(Site(1).NowLayerCount(), 0);
  EXPECT_EQ(diggers.LevelAt(1), 12);
  EXPECT_EQ(diggers.AdminAt(1), diggers.ListAdmin().at(0));
}

TEST_F(Actors, AnObstacleLosesTheTimeAwayFromItsOwnSite) {
  // Thirty seconds have passed, so 100 becomes 70, while 20 stops at 0. The key names the pair 2
  // and 7, so the area built with 8 keeps its times.
  PlayerPrefsTools::SetData("MineOffLine2_7_", GameTools::GetTime() - 30);
  constexpr std::string_view kSaved = "|1|0|1,1,100,0,NULL,1;2,1,20,0,NULL,1";
  EXPECT_EQ(MiningArea(2, 7, 2, kSaved).GetSaveStr(), "|1|0|1,1,70,0,NULL,1;2,1,0,0,NULL,1");
  EXPECT_EQ(MiningArea(2, 8, 2, kSaved).GetSaveStr(), kSaved);
}

TEST_F(Actors, AnUnreadableEntryFallsBackAlone) {
  // Each pair is the saved text and what must be saved after loading it. Sound neighbours keep
  // their values: in the second pair layer 1 loses only its infinite stock. In the fourth, the
  // repeated layer 1 and the surplus layer 3 are dropped and layer 2 gets its defaults.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"|1|x|1,4,0,5,NULL,7;2,0,0,0,NULL,1", "|1|0|1,4,0,5,NULL,7;2,0,0,0,NULL,1"},
      {"|1|3|1,4,0,inf,NULL,7;2,9,0,-1,NULL,0", "|1|3|1,4,0,0,NULL,7;2,0,0,0,NULL,1"},
      {"|1|3|1,4,0,5,2200,7;2,1,8,0,NULL,1", "|1|3|1,4,0,5,NULL,7;2,1,8,0,NULL,1"},
      {"|1|3|1,4,0,5,NULL,7;1,0,0,0,NULL,1;3,4,0,0,NULL,1", "|1|3|1,4,0,5,NULL,7;2,0,0,0,NULL,1"},
      // A lost layer above an open one is open, and its manager is free again.
      {"2200,1,1,50,0,0,|1|3|1,4,0;2,4,0,6,NULL,9",
       "2200,1,0,50,0,0,|1|3|1,4,0,0,NULL,1;2,4,0,6,NULL,9"},
      // Managers without a row, and of the lift.
      {"2200,999,0,5,0,0,;2201,10,0,5,0,0,;2202,1,0,5,0,0,|1|3",
       "2202,1,0,5,0,0,|1|3|1,0,0,0,NULL,1;2,0,0,0,NULL,1"},
  };
  for (const auto& [damaged, sound] : cases) {
    EXPECT_EQ(MiningArea(1, 1, 2, damaged).GetSaveStr(), sound);
    EXPECT_THAT(TakeProblems(), testing::Not(IsEmpty())) << damaged;
  }

  // What cannot be read gives nothing away: neither an obstacle's wait nor cheaper managers.
  const std::string open = "1,4,0,0,NULL,1;2,4,0,0,NULL,1;3,4,0,0,NULL,1;4,4,0,0,NULL,1;";
  const std::string hired = "2200,1,1,50,0,0,;2201,1,0,50,0,0,|1|";
  // A wait that cannot be read becomes the full 30 seconds, but 0 where the lock has no countdown
  // running. An unreadable count becomes 2, the number of managers listed.
  const std::pair<std::string, std::string> costly[] = {
      {"|1|3|" + open + "5,1,x,0,NULL,1", "|1|3|" + open + "5,1,30,0,NULL,1"},
      {"|1|3|" + open + "5,1,-5,0,NULL,1", "|1|3|" + open + "5,1,30,0,NULL,1"},
      {"|1|3|" + open + "5,0,x,0,NULL,1", "|1|3|" + open + "5,0,0,0,NULL,1"},
      {hired + "x|1,4,0,0,2200,1", hired + "2|1,4,0,0,2200,1;2,0,0,0,NULL,1"},
  };
  for (const auto& [damaged, sound] : costly) {
    // Texts that begin with the bar have no managers and describe five layers.
    const int layers = damaged.starts_with('|') ? 5 : 2;
    EXPECT_EQ(MiningArea(1, 1, layers, damaged).GetSaveStr(), sound);
    EXPECT_THAT(TakeProblems(), SizeIs(1)) << damaged;
  }

  const WarehouseWorker storehouse(1, 1, "|99999|2|NULL");
  EXPECT_EQ(storehouse.Level(), storehouse.DataTemp()->MaxLevel);
  // The entry breaks off early. The first two fields survive, while the rest fall back, even the 3
  // that was there.
  EXPECT_EQ(ElevatorWorker(1, 1, "|8|2|3").GetSaveStr(), "|8|2|0|NULL|0");
  EXPECT_THAT(TakeProblems(), SizeIs(2));
  // Repairs lose data, so the file as it was at the start must have been kept.
  EXPECT_TRUE(devices.preference_file.start_copy_kept);
}

}  // namespace
}  // namespace deepworks

/*
 * Builds the small game that the economy tests run on and offers the steps they share. The
 * constructor packs hand-made rows into table files and then loads them, so a changed row shifts
 * expected numbers in the tests. Load() registers the data modules and sets up the player, and the
 * helpers that move, leave or return end in it because parts of the record are read only then. The
 * remaining helpers open layers, start a manager's skill or put a card in use on the loaded state.
 */
#include "economy/small_world.h"

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/local_model.h"
#include "data/progress_modules.h"
#include "data/upgrade_modules.h"
#include "engine/preferences.h"
#include "generated/text_ids.h"
#include "packer/table_writer.h"

namespace deepworks::test {
namespace {

template <typename Row>
std::vector<Row> Levels(const std::vector<const char*>& abilities, float speed) {
  // Indexed by level - 1, so levels 2 and 5 cost 5 and 10 diamonds. With at(), a list of more than
  // six abilities throws instead of reading past the end.
  constexpr std::array kDiamonds = {0, 5, 0, 0, 10, 0};
  std::vector<Row> rows;
  for (const char* ability : abilities) {
    // Levels follow from the position in the list and start at 1, and the price is 100 times the
    // level.
    const int level = static_cast<int>(rows.size()) + 1;
    rows.push_back({{.Level = level,
                     .WorkerAbility = ability,
                     .WorkerCount = 3,
                     .MoveSpeed = speed,
                     .Diamond = kDiamonds.at(level - 1),
                     .LevelUpSpend = std::to_string(100 * level)}});
  }
  return rows;
}

std::vector<MineLayerInfo_Item> Layers() {
  std::vector<MineLayerInfo_Item> rows;
  for (int layer = 1; layer <= 4; ++layer) {
    // The same number serves two columns, so layer 3 carries a factor of 3 in both.
    const std::string factor = std::to_string(layer);
    rows.push_back({{}, layer, factor, factor, "10", 0, 0, 0, "0"});
  }
  return rows;
}

Mine_Item Site(int id, int mainland) { return {{}, id, 0, 1, "0", mainland, "0", "0", "0", "", 4}; }

// Steps 0 and 1 of every site, with the multiples 1 and 3.
std::vector<ResetGame_Item> PrestigeSteps() {
  std::vector<ResetGame_Item> rows;
  for (int site = 1; site <= 4; ++site) {
    for (const int count : {0, 1}) rows.push_back({{}, count, "0", 1 + 2 * count, site});
  }
  return rows;
}

// Actor 2 with skill 3 gives 23. Ids stay distinct as long as skills stay below 10, and
// StartSkill() finds its row through the same formula.
int ManagerId(ActorType actor, SkillType skill) {
  return 10 * static_cast<int>(actor) + static_cast<int>(skill);
}

// Every skill for every actor: it doubles, or takes a quarter off the price.
std::vector<Administrators_Item> Managers() {
  using enum SkillType;
  std::vector<Administrators_Item> rows;
  for (const ActorType actor : kActorTypes) {
    for (const SkillType skill : {MoveSpeed, LevelUpCost, WorkSpeed, WorkerAbility}) {
      rows.push_back({.ID = ManagerId(actor, skill),
                      .SkillType = static_cast<int>(skill),
                      .SkillTime = 30,
                      .SkillCD = 600,
                      .SkillValue = skill == LevelUpCost ? 0.25f : 2,
                      .ActorType = static_cast<int>(actor)});
    }
  }
  return rows;
}

// Each card needs 2, 3, 5 and 4 copies at levels 1 to 4, and multiplies by 1 + its level. Card 10
// does so for speed and the others for ability. Card 7 adds 1.5 to all income, card 8 adds 1.25 to
// that of continent 2, and the others add nothing.
std::vector<RoleCardLevel_Item> CardLevels() {
  std::vector<RoleCardLevel_Item> rows;
  for (const auto& [id, where] : {std::pair(7, 0), {8, 2}, {9, -1}, {10, -1}}) {
    int level = 0;
    // Level 0 needs no copies, so the first copy alone brings a card to level 1. The top level
    // still has a count although nothing follows it.
    for (const int count : {0, 2, 3, 5, 4}) {
      const int skill = id == 10 ? 0 : 3;
      rows.push_back({{},
                      id,
                      level,
                      count,
                      skill,
                      1.f + static_cast<float>(level),
                      where,
                      id == 7 ? 1.5f : 1.25f});
      ++level;
    }
  }
  return rows;
}

// Node n has the effect numbered n - 1, in two steps of 0.1, for sites 1 and 3 and for the diggers
// and the storehouse.
std::vector<ScienceCoin_Item> ResearchSteps() {
  std::vector<ScienceCoin_Item> rows;
  // The loop takes AdmiLevelUpSpend as the last kind, so a kind added after it would get no node.
  for (int kind = 0; kind <= static_cast<int>(ScienceCoinActionType::AdmiLevelUpSpend); ++kind) {
    for (const int level : {0, 1, 2}) {
      // Level 0 must have a row too, since a node looks up its current level even before the first
      // step. Its value is 0.
      rows.push_back({.ID = kind + 1,
                      .Level = level,
                      .ActionType = kind,
                      .ActionValue = level == 0 ? 0 : 0.1f,
                      .ActionRound = "1,3",
                      .ActionActor = "0,2"});
    }
  }
  return rows;
}

// Only expedition 12 is ever drawn.
std::vector<Explore_Item> Expeditions() {
  // Expedition 12 alone has a level weight, while 7 can still be named by a saved text and 99 in
  // the tests has no row at all.
  return {{.ID = 0, .Time = 30, .RewardCount = 1, .RewardItem = "1,0,20"},
          {.ID = 7, .Level = 1, .Time = 60},
          {.ID = 12,
           .Time = 3600,
           .RewardCount = 4,
           .RewardItem = "0,0,300|2,-1,1|4,4004,-1",
           .RewardWeight = "0,0,1,0,0|2,2001,3,7,8;5,3001,1,7,8|4,4003,1,1,2;1,4004,1,10,13",
           .RoundRewardWeight = "2,2004,0,1,2;1,0,5,1000,2000",
           .LevelWeight = 1}};
}

}  // namespace

SmallWorld::SmallWorld() {
  // The row type decides which file the rows go to, so a call needs nothing but the rows.
  const auto table = [this]<typename Row>(const std::vector<Row>& rows) {
    WriteAsset(LocalModelBase::GetDbFileName(Row::data_file), packer::TableWriter::Pack(rows));
  };
  table(Layers());
  table(Levels<MineWorker_Item>({"10", "12.5", "13.5", "-2.5", "400", "500"}, 2));
  table(Levels<ElevatorWorker_Item>({"600", "700", "800"}, 1));
  table(Levels<WarehouseWorker_Item>({"1000", "20", "3000"}, 10));
  // Continent 1 has sites 1 and 2, continents 2 and 3 have one site each. The site lists in the
  // continent rows below must agree with this.
  table(std::vector{Site(1, 1), Site(2, 1), Site(3, 2), Site(4, 3)});
  table(std::vector<Mainland_Item>{
      {{}, 1, 0, "1,2", 1, "0"}, {{}, 2, 0, "3", 1, "0"}, {{}, 3, 0, "4", 2, "0"}});
  table(PrestigeSteps());
  table(Managers());
  table(std::vector<RoleCard_Item>{{.ID = 7, .Actor = 0},
                                   {.ID = 8, .Actor = 1},
                                   {.ID = 9, .Quality = 1, .Actor = 1},
                                   {.ID = 10, .Actor = 2}});
  table(CardLevels());
  table(ResearchSteps());
  // There is no chest 2003, and tests use that id as an unknown one.
  table(std::vector<BoxItem_Item>{
      {.ID = 2001},
      {.ID = 2002, .BoxType = 1, .Name = text::kChestRare, .Icon = "chest"},
      {.ID = 2004, .BoxType = 3}});
  table(std::vector<StrengthenItem_Item>{{{}, 3001, "Hour", "flask", 10, 3600},
                                         {{}, 3002, "Ever", "flask", 10, GameTools::kEndless},
                                         {{}, 3003, "Minute", "flask", 4, 60}});
  table(std::vector<Item_Item>{{{}, 4003, "First"}, {{}, 4004, "Second"}, {{}, 4005, "Third"}});
  table(Expeditions());
  // Loading comes last because the modules read the files written above.
  Load();
}

void SmallWorld::Load() {
  // The tables are registered before the player is set up, whose saved entries refer to their
  // rows.
  DataModuleManger::Instance().RegisterDataModule();
  Player().Init();
}

void SmallWorld::ComeBackAfter(int seconds) {
  // Everything is saved under the old time first. The clock moves only after the leaving times are
  // stamped and committed, otherwise the seconds away would not show as a difference.
  DataModuleManger::Instance().SaveData(kNoReset);
  Player().SaveCollections();
  prefs::SetData(prefs::MineOffLine(), GameTools::GetTime());
  prefs::SetData(prefs::Application_Quit_Time, GameTools::GetTime());
  TheEngine().Prefs().Commit();
  Restart();
  // The clock has to move before Load(), where the time away is taken off the countdowns.
  devices.clock.Advance(std::chrono::seconds(seconds));
  Load();
}

void SmallWorld::MoveTo(int mine_id) {
  MineDataItem* const site = GameTools::GetMineByID(mine_id);
  site->SetIsUnlock(true);
  // The continent is unlocked along with the site, as a site on a new continent needs both.
  GameTools::GetMainlandByID(site->MainlandId)->SetIsUnlock(true);
  GetDataModule<MineDataModule>()->OnChangeMine(site);
  DataModuleManger::Instance().SaveData(kNoReset);
  Player().SaveCollections();
  // The getters for the current site and continent answer from loaded values, so the move takes
  // full effect only after this.
  Load();
}

void SmallWorld::OpenLayers(int count) {
  for (Miner& miner : GameTools::GetNowActor<MiningArea>()->ListMiner().first(count)) {
    // Layers that are already open are left alone, so the helper can be called again with a larger
    // count. The count must not exceed the number of layers.
    if (!miner.IsOpen()) miner.SetMineLockType(MineLockType::Unlock);
  }
}

Administrators& SmallWorld::StartSkill(ActorType actor, SkillType skill) {
  // Slot 1 is cleared first so that the new manager can take it, whoever held it before.
  The(actor).RemoveAdministrators(The(actor).AdminAt(1), false);
  const auto* row = GetDataModule<AdministratorsDataModule>()->GetDataByID(ManagerId(actor, skill));
  Administrators& admin = *The(actor).AddAdministrators(0, true, 1, row);
  // A refused skill fails the test but still returns the manager, so the caller goes on.
  EXPECT_TRUE(admin.OnUseSkill());
  return admin;
}

void SmallWorld::UseCard(int card_id) {
  // The id must be one from the card table, because an unknown one gives a null pointer here.
  const RoleCard& card = *Player().GetRoleCard(card_id);
  // Level 0 means that the card is not owned yet. One copy lifts it to level 1, and cards that are
  // already owned keep their count.
  if (card.Level() == 0) Player().AddRoleCard(card_id, 1);
  Player().OnSelectRoleCard(card.DataTemp()->ActorType, card.DataTemp()->GradeType, card_id);
}

}  // namespace deepworks::test

// The current site and continent, and the way to any site's actors.
#include <fmt/core.h>

#include <algorithm>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "data/upgrade_modules.h"
#include "framework/game_tools.h"
#include "production/actors/actor.h"

namespace deepworks::GameTools {
namespace {

// Borrowed pointers into the data modules, never deleted here. Whoever changes the site or
// rebuilds the modules has to call ClearData, or the getters go on handing out the old rows.
struct Current : Singletons<Current> {
  MineDataItem* nowMine = nullptr;
  MainlandDataItem* nowMainland = nullptr;
};

MainlandDataItem* AskForMainland() {
  auto* mainlands = GetDataModule<MainlandDataModule>();
  return mainlands ? mainlands->GetNowMainland() : nullptr;
}

// The first digit of a manager's id. Every type but the two named here shares the 3.
int ActorDigit(ActorType type) {
  if (type == ActorType::ElevatorWorker) return 1;
  return type == ActorType::MiningArea ? 2 : 3;
}

int RankDigit(AdminLevel rank) {
  if (rank == AdminLevel::Implement) return 1;
  return rank == AdminLevel::Primary ? 2 : 3;
}

// Saved games hold these ids, so the tenth count keeps its odd leading zero.
int AdminId(const AdministratorsDataItem& row, std::size_t count) {
  // The parts are joined as text, not added up. For an ElevatorWorker of rank Implement, count 3
  // gives "1", "1", "0", "3" and so 1103, count 10 gives 11010, and count 11 gives 1111.
  return *ParseNumber<int>(fmt::format("{}{}{}{}", ActorDigit(row.ActorType),
                                       RankDigit(row.AdminLevel), count <= 10 ? "0" : "", count));
}

}  // namespace

MineDataItem* GetNowMine() {
  // A reference, so that the assignment below fills the cache. Only a row that was found is
  // remembered: after a null, the next call asks the modules again.
  MineDataItem*& mine = Current::Instance().nowMine;
  if (mine) return mine;
  // This asks the module rather than GetNowMainland, so it leaves the remembered continent unset.
  if (const MainlandDataItem* mainland = AskForMainland()) mine = mainland->GetNowMine();
  return mine;
}

MainlandDataItem* GetNowMainland() {
  MainlandDataItem*& mainland = Current::Instance().nowMainland;
  if (!mainland) mainland = AskForMainland();
  return mainland;
}

int NowMineId() {
  const MineDataItem* mine = GetNowMine();
  return mine ? mine->Data.ID : 0;
}

int NowMainlandId() {
  const MainlandDataItem* mainland = GetNowMainland();
  return mainland ? mainland->Data.ID : 0;
}

MineDataItem* GetMineByID(int mine_id) {
  auto* mines = GetDataModule<MineDataModule>();
  return mines ? mines->GetDataByID(mine_id) : nullptr;
}

MainlandDataItem* GetMainlandByID(int mainland_id) {
  auto* mainlands = GetDataModule<MainlandDataModule>();
  return mainlands ? mainlands->GetDataByID(mainland_id) : nullptr;
}

int MainlandIdOfMine(int mine_id) {
  const MineDataItem* mine = GetMineByID(mine_id);
  return mine ? mine->MainlandId : 0;
}

bool IsAllUnlockByMainland(int mainland_id) {
  const MainlandDataItem* mainland =
      mainland_id == kCurrentMainland ? GetNowMainland() : GetMainlandByID(mainland_id);
  // An unknown continent counts as locked, but one whose list is empty counts as unlocked, since
  // all_of holds for no elements.
  return mainland && std::ranges::all_of(mainland->ListMine, &MineDataItem::IsUnlock);
}

Actor* GetNowActor(ActorType type) {
  const MineDataItem* mine = GetNowMine();
  return mine ? mine->GetActor(type) : nullptr;
}

Actor* GetActorByMine(ActorType type, int mine_id) {
  const MineDataItem* mine = GetMineByID(mine_id);
  return mine ? mine->GetActor(type) : nullptr;
}

// Both go together, so that a site is not left paired with the continent of another. The next
// getter asks the modules afresh.
void ClearData() {
  Current::Instance().nowMine = nullptr;
  Current::Instance().nowMainland = nullptr;
}

int CreateAdminID(const AdministratorsDataItem& row) {
  const Actor* actor = GetNowActor(row.ActorType);
  // The number of managers is only the first guess. With counts 0, 1 and 2 hired and 0 sold, two
  // remain and the guess is 2, which is still held, so the loop moves on to 3. Without an actor
  // there is nothing to compare with, and the count stays 0.
  std::size_t count = actor ? actor->ListAdmin().size() : 0;
  // After a sale, an earlier hire may hold the id of this count.
  while (actor && actor->GetAdminByID(AdminId(row, count))) ++count;
  return AdminId(row, count);
}

}  // namespace deepworks::GameTools

/*
 * Gives the three kinds of workplace one set of rules for levels, managers and saved fields. Every
 * level lookup goes through LevelTable, which picks the table by the kind of actor. The functions
 * that read a field replace a value that makes no sense with a usable one, so that one damaged
 * field does not stop the rest from loading.
 */
#include "production/actors/workplace_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "economy/administrators.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "framework/saved_text.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// SavedAdminId writes this for an empty seat and ReadWorkingAdmin looks for it, so changing it
// would make existing saves unreadable at that field.
constexpr std::string_view kNoAdmin = "NULL";

}  // namespace

const WorkerDataModule* LevelTable(ActorType type) {
  switch (type) {
    case ActorType::MiningArea:
      return GetDataModule<MineWorkerDataModule>();
    case ActorType::ElevatorWorker:
      return GetDataModule<ElevatorWorkerDataModule>();
    case ActorType::WarehouseWorker:
      return GetDataModule<WarehouseWorkerDataModule>();
  }
  return nullptr;
}

const WorkerDataItem* LevelRow(ActorType type, int level) {
  const WorkerDataModule* table = LevelTable(type);
  return table ? table->GetDataByLevel(level) : nullptr;
}

// Only the upper end is capped; ReadLevel adds the lower one. Without a table the level passes
// unchanged.
int CapLevel(ActorType type, int level) {
  const WorkerDataModule* table = LevelTable(type);
  return table ? std::min(level, table->MaxLevel) : level;
}

void ReportLevel(std::string_view name, std::string_view workplace, int level) {
  const std::string key = fmt::format("{}_{}", name, workplace);
  // The highest level reported so far is stored under the key and starts at 1, so level 1 is never
  // reported. A jump from 4 to 7 reports 7 alone, and a later 6 nothing.
  if (PlayerPrefsTools::GetInt(key, 1) >= level) return;
  PlayerPrefsTools::SetData(key, level);
  SDKManager::LogEvent(name, fmt::format("{}_{}", workplace, level));
  SDKManager::LogQuest(level, QuestStatus::START, QuestType::MAIN, name, workplace);
}

void CheckFullyManaged() {
  const MineDataItem* site = GameTools::GetNowMine();
  // One layer with a working manager is enough for the diggers.
  if (site && site->miningArea->IsHaveAdmin() && site->elevatorWorker->NowWorkAdmin() &&
      site->warehouseWorker->NowWorkAdmin()) {
    PlayerPrefsTools::SetOnce(GuideGameState::IsHaveThreeNowAdmin());
  }
}

SavedFields SiteFields(std::string_view saved, char separator) {
  return {PlayerPrefsTools::MineData, saved, separator};
}

int ReadLevel(const SavedFields& fields, std::size_t index, ActorType type) {
  const int saved = fields.Int(index).value_or(1);
  // If the last level is 50, a saved 60 becomes 50 and a saved -3 becomes 1, both reported. A
  // field that cannot be read counts as 1.
  const int level = std::max(CapLevel(type, saved), 1);
  if (level != saved) fields.Report("a level without a row");
  return level;
}

double ReadStock(const SavedFields& fields, std::size_t index) {
  const double stock = fields.Double(index).value_or(0);
  if (stock < 0) fields.Report("a stock below nothing");
  return std::max(stock, 0.0);
}

// The id is looked up among the actor's hired managers, so these must be loaded first. An empty
// seat gives null without a report, and an id that nobody in the list has gives null with one.
Administrators* ReadWorkingAdmin(const SavedFields& fields, std::size_t index, const Actor& actor) {
  if (fields.Text(index) == kNoAdmin) return nullptr;
  const std::optional<int> id = fields.Int(index);
  Administrators* admin = id ? actor.GetAdminByID(*id) : nullptr;
  if (id && !admin) fields.Report("a working manager who is not hired");
  return admin;
}

std::string SavedAdminId(const Administrators* admin) {
  return admin ? fmt::to_string(admin->AdminId()) : std::string(kNoAdmin);
}

}  // namespace deepworks

/*
 * Holds an actor's level and its managers, and converts both to and from saved text. Hired and
 * loaded managers alike pass through Keep, which stores the object in owned_ and a plain pointer
 * to it in listAdmin_. Removal takes away the pointer and leaves the object owned, so it can still
 * be read. Loading calls SetData and later EndLoading; while isInit_ is set, SetLevel stores the
 * level without capping or announcing it.
 */
#include "production/actors/actor.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "data/data_module_manager.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"
#include "production/actors/workplace_rules.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// The order of the parts between '|' as GetSaveStr writes them. Changing it would misread existing
// saves.
enum Field { kAdmins, kLevel, kBoughtHires, kFieldCount };

using Rows = std::vector<const AdministratorsDataItem*>;

// Each of the actor's rows, as often as its rank weighs, in random order.
Rows WeightedRows(const AdministratorsDataModule& table, ActorType type) {
  Rows rows;
  for (const AdministratorsDataItem& row : table.listData) {
    if (row.ActorType != type) continue;
    // Repeating a row raises its chance: with weights 3 and 1 for two rows, the first fills 3 of
    // the 4 places. The pointers lead into the table, which must outlive them.
    rows.insert(rows.end(), GameConfigs::DicAdminWeight[row.AdminLevel], &row);
  }
  return GameTools::RandomList(rows);
}

// A video always gives the highest rank. Null when the table has nobody to offer.
const AdministratorsDataItem* DrawRow(ActorType type, bool is_video) {
  const auto* table = GetDataModule<AdministratorsDataModule>();
  if (!table) return nullptr;
  const Rows rows =
      is_video ? table->GetDataByGrade(type, AdminLevel::Implement) : WeightedRows(*table, type);
  if (rows.empty()) return nullptr;
  return rows[GameTools::GetRandomForInt(0, static_cast<int>(rows.size()))];
}

}  // namespace

Actor::Actor(deepworks::ActorType type, int mainland_id, int mine_id)
    : actorType_(type), mainlandID_(mainland_id), mineID_(mine_id) {}

Actor::~Actor() = default;

void Actor::SetLevel(int level) {
  level_ = level;
  // A mining area keeps the level as given, and raises no event or report here.
  if (isInit_ || actorType_ == deepworks::ActorType::MiningArea) return;
  level_ = CapLevel(actorType_, level);
  Raise(EventNameList::OnLevelUp, actorType_);
  const bool is_lift = actorType_ == deepworks::ActorType::ElevatorWorker;
  ReportLevel(is_lift ? VOQPoint::huilerlevel : VOQPoint::transporterlevel,
              fmt::to_string(GameTools::NowMineId()), level_);
}

const WorkerDataModule* Actor::DataTemp() const { return LevelTable(actorType_); }

const WorkerDataItem* Actor::GetDataTempByLevel(int level) const {
  return LevelRow(actorType_, level);
}

Administrators* Actor::GetAdminByID(int id) const {
  const auto found = std::ranges::find(listAdmin_, id, &Administrators::AdminId);
  return found == listAdmin_.end() ? nullptr : *found;
}

// Returns null, with nothing logged or counted, when the list is full or no row can be drawn. A
// row passed in takes the place of the draw. The price is handed to the manager; no gold is taken
// here.
Administrators* Actor::AddAdministrators(double price, bool is_video, int layer,
                                         const AdministratorsDataItem* row) {
  if (listAdmin_.size() >= kMaxAdmins) return nullptr;
  if (!row) row = DrawRow(actorType_, is_video);
  if (!row) return nullptr;
  if (!is_video) SDKManager::LogEvent(VOQPoint::Hiremanager);

  // Asked before the manager is made, since a newcomer works at once only if the seat is free.
  const bool starts_work = !AdminAt(layer);
  Administrators* admin = Keep(std::make_unique<Administrators>(
      GameTools::CreateAdminID(*row), row->Data.ID, starts_work, price, actorType_));
  // Managers won by video do not count as bought hires.
  if (!is_video) createAdminCount_ = SaturatingAdd(createAdminCount_, 1);
  if (starts_work) SetAdminAt(layer, admin);
  return admin;
}

void Actor::RemoveAdministrators(const Administrators* admin, bool is_half) {
  // A manager who is no longer listed is ignored, so removing one twice pays once.
  if (std::erase(listAdmin_, admin) == 0) return;
  for (const int layer : SeatsOf(*admin)) SetAdminAt(layer, nullptr);
  Playerinfo& player = Playerinfo::Instance();
  player.SetGold(player.Gold() + admin->SellPrice() / (is_half ? 2 : 1));
}

// Two managers at level 12 with 3 bought hires give "a;b|12|3". Without managers it is "|12|3",
// which still has the three parts SetData requires.
std::string Actor::GetSaveStr() const {
  std::string saved;
  for (const Administrators* admin : listAdmin_) {
    if (!saved.empty()) saved += ';';
    saved += admin->GetSaveStr();
  }
  saved += fmt::format("|{}|{}", level_, createAdminCount_);
  return saved;
}

SavedFields Actor::SetData(std::string_view saved) {
  SavedFields fields = SiteFields(saved, '|');
  // Too few parts leave the actor unchanged. The fields are returned either way, so the caller can
  // go on with them.
  if (fields.Count() < kFieldCount) return fields;
  SetLevel(ReadLevel(fields, kLevel, actorType_));
  const std::optional<int> hires = fields.Int(kBoughtHires, 0, std::numeric_limits<int>::max());
  for (const std::string_view record : SavedRecords(fields.Text(kAdmins), ';')) LoadAdmin(record);
  // Hires that cannot be counted are at least those who are still here, or the next would be
  // priced as the first.
  createAdminCount_ = hires.value_or(static_cast<int>(listAdmin_.size()));
  return fields;
}

void Actor::EndLoading() {
  for (Administrators* admin : listAdmin_) {
    // A manager saved as working may have been given no seat by the end of loading, and must then
    // count as idle.
    if (admin->IsWork() && SeatsOf(*admin).empty()) admin->SetIsWork(false);
  }
  isInit_ = false;
}

void Actor::LoadAdmin(std::string_view saved) {
  auto admin = std::make_unique<Administrators>(saved, mineID_, mainlandID_);
  const AdministratorsDataItem* row = admin->AdministratorsTemp();
  // A manager without a row in the table is dropped, and so is one of another actor, which is also
  // reported.
  if (!row) return;
  if (row->ActorType == actorType_) {
    Keep(std::move(admin));
  } else {
    SiteFields(saved, ',').Report("a manager of another actor");
  }
}

// The list's pointers stay valid as owned_ grows, because the managers themselves do not move.
Administrators* Actor::Keep(std::unique_ptr<Administrators> admin) {
  return listAdmin_.emplace_back(owned_.emplace_back(std::move(admin)).get());
}

}  // namespace deepworks

/*
 * Rebuilds the state of sites and continents from table rows and saved texts, and writes it back.
 * The sites come first: each part of the saved text goes to the row at the same position, and its
 * fields create the site's actors and flags. The continents are built next, since they keep
 * pointers to the sites and take the current continent from the current site. Each constructor
 * ends by settling its list on one unlocked current item. Watermarks in the preferences stop a
 * reload from reporting old progress to the analytics again.
 */
#include "data/progress_modules.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/cells.h"
#include "data/data_module_manager.h"
#include "data/local_model.h"
#include "data/production_modules.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saved_text.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// These orders are the saved formats: the enumerators index the split fields and must match the
// order in which the two GetSaveStr methods of the items write them. Inserting one in the middle
// would misread existing saves.
enum SiteField { kStorehouse, kLift, kDiggers, kUnlocked, kOpenLayers, kCurrent, kSiteFieldCount };
enum ContinentField { kContinentUnlocked, kContinentCurrent, kContinentFieldCount };

// The site and the continent that a new game starts with.
constexpr int kFirstId = 1;

// Written after every item, the last included. A site separates its own fields with '&' and a
// continent with ',', so the two levels can be split one after the other.
constexpr char kSiteEnd = '#';
constexpr char kContinentEnd = '|';

// Stores the value if it is above the one that the key holds, and says whether it was.
bool RaiseWatermark(std::string_view key, int value) {
  // An equal value is no new record, so setting the same progress twice reports it once.
  if (value <= PlayerPrefsTools::GetInt(key)) return false;
  PlayerPrefsTools::SetData(key, value);
  return true;
}

// A damaged site table may ask for more layers than have rows.
int LayerCount(const Mine_Item& site) {
  // The layer table must be registered before the sites are built, because without it every site
  // gets 0 layers. A site that asks for 30 layers where the table has 20 rows gets 20.
  const auto* layers = GetDataModule<MineLayerInfoDataModule>();
  return std::min(site.MineLayer, layers ? static_cast<int>(layers->listData.size()) : 0);
}

// Makes the item the only current one.
template <typename Item>
void MakeCurrent(std::vector<Item>& items, const Item& current) {
  // Compares addresses, so `current` must be an element of `items` itself; with a copy, no item
  // would stay current.
  for (Item& item : items) item.SetIsNow(&item == &current);
}

// After a load, makes the item unlocked and the only current one. Flags that said otherwise are
// reported, except in a new game, which has none.
template <typename Item>
void Settle(std::vector<Item>& items, Item& current, std::string_view key) {
  const auto count = std::ranges::count_if(items, &Item::IsNow);
  if (count > 1 || (count == 1 && !(current.IsNow() && current.IsUnlock()))) {
    Engine::Current().Prefs().ReportUnreadable(key, "it does not say where the player is");
  }
  // For a site this goes through the watermark too, so a repaired unlock may still be logged.
  current.SetIsUnlock(true);
  MakeCurrent(items, current);
}

}  // namespace

MineDataItem::MineDataItem(const Mine_Item& row, std::string_view saved)
    : DataItemBase(row),
      UnlockValue(ReadCell(ParseNumberText, row.UnlockValue)),
      MainlandId(row.UseCurrency) {
  // The actors made in here take MainlandId, which the initialisers have already set. The first
  // site is unlocked only afterwards, because SetData overwrites the flag with the saved one.
  SetData(saved);
  if (row.ID == kFirstId) SetIsUnlock(true);
}

// The move constructor and the destructor are defined here because the header only declares the
// actor types, and unique_ptr needs them complete to delete them.
MineDataItem::MineDataItem(MineDataItem&&) noexcept = default;

MineDataItem::~MineDataItem() = default;

// The watermark compares ids, not the number of open sites: once site 3 is on record, unlocking
// site 2 sets the flag but logs nothing.
void MineDataItem::SetIsUnlock(bool unlocked) {
  isUnlock_ = unlocked;
  if (!unlocked || !RaiseWatermark(VOQPoint::farmnum, Data.ID)) return;
  const std::string id = fmt::to_string(Data.ID);
  SDKManager::LogEvent(VOQPoint::farmnum, id);
  SDKManager::LogQuest(0, QuestStatus::START, QuestType::MAIN, VOQPoint::farmnum, id);
}

// Each site has its own record, kept under a key that ends in its id. When site 2 first reaches 5
// layers, the event value is "2_5".
void MineDataItem::SetNowLayerCount(int count) {
  nowLayerCount_ = count;
  if (!RaiseWatermark(fmt::format("{}_{}", VOQPoint::farmshaft, Data.ID), count)) return;
  SDKManager::LogEvent(VOQPoint::farmshaft, fmt::format("{}_{}", Data.ID, count));
  SDKManager::LogQuest(count, QuestStatus::START, QuestType::MAIN, VOQPoint::farmshaft,
                       fmt::to_string(Data.ID));
  RidorSdkUtil::GetInstance().LogEvent("LevetStart", fmt::to_string(count));
}

Actor* MineDataItem::GetActor(ActorType type) const {
  switch (type) {
    case ActorType::MiningArea:
      return miningArea.get();
    case ActorType::ElevatorWorker:
      return elevatorWorker.get();
    case ActorType::WarehouseWorker:
      return warehouseWorker.get();
  }
  return nullptr;
}

std::string MineDataItem::GetSaveStr(int reset_id) const {
  // Keeps all six positions so that SetData can read it: an unlocked, current site gives
  // "&&&1&&1". The empty actor fields drop their progress, and the empty layer count skips the
  // comparison on loading.
  if (reset_id != kNoReset) return fmt::format("&&&{:d}&&{:d}", isUnlock_, isNow_);
  return fmt::format("{}&{}&{}&{:d}&{}&{:d}", warehouseWorker->GetSaveStr(),
                     elevatorWorker->GetSaveStr(), miningArea->GetSaveStr(), isUnlock_,
                     nowLayerCount_, isNow_);
}

void MineDataItem::SetData(std::string_view saved) {
  SavedFields fields(PlayerPrefsTools::MineData, saved, '&');
  // A text with too few fields is dropped as a whole, so that no actor is built from a half-read
  // site.
  if (!fields.Require(kSiteFieldCount)) fields = {PlayerPrefsTools::MineData, {}, '&'};

  warehouseWorker =
      std::make_unique<WarehouseWorker>(MainlandId, Data.ID, fields.Text(kStorehouse));
  elevatorWorker = std::make_unique<ElevatorWorker>(MainlandId, Data.ID, fields.Text(kLift));
  miningArea =
      std::make_unique<MiningArea>(MainlandId, Data.ID, LayerCount(Data), fields.Text(kDiggers));

  // The lift stops at as many layers as this counts, so it must agree with the layers themselves.
  const int open_layers = miningArea->CountOpenLayers();
  // The saved count serves only as a check. If it says 4 and three layers are open, the mismatch
  // is reported and 3 is used. A number that cannot be read falls back to the real count and so
  // raises no mismatch here.
  if (!fields.Text(kOpenLayers).empty() &&
      fields.Int(kOpenLayers).value_or(open_layers) != open_layers) {
    fields.Report("a wrong count of open layers");
  }
  SetNowLayerCount(open_layers);
  SetIsUnlock(fields.Flag(kUnlocked));
  isNow_ = fields.Flag(kCurrent);
}

MineDataModule::MineDataModule(LocalModelManager& tables, std::string_view saved)
    : DataModuleBase(kName), list(tables.GetModelInstance<Mine_ItemModel>().GetAllElements()) {
  const SavedFields parts(PlayerPrefsTools::MineData, saved, kSiteEnd);
  // The list's size before the append is the index of the row being read, so the third row takes
  // part 2. Growing the vector moves the items, so pointers to them may be taken only after this
  // loop.
  for (const Mine_Item& row : list) listData.emplace_back(row, parts.Text(listData.size()));
  SettleCurrent();
}

void MineDataModule::OnChangeMine(MineDataItem* mine) {
  // Leaving early for the current site also spares the continent switch below.
  if (!mine || !mine->IsUnlock() || mine->IsNow()) return;
  MakeCurrent(listData, *mine);
  if (auto* mainlands = GetDataModule<MainlandDataModule>()) {
    mainlands->OnChangeMainland(mine->MainlandId);
  }
}

std::string MineDataModule::GetSaveStr(int reset_id) const {
  std::string saved;
  for (const MineDataItem& mine : listData) {
    // Only the matching site receives the id; the others get kNoReset and are written in full.
    saved += mine.GetSaveStr(mine.Data.ID == reset_id ? reset_id : kNoReset);
    saved += kSiteEnd;
  }
  return saved;
}

void MineDataModule::SettleCurrent() {
  if (listData.empty()) return;
  // If several sites are flagged, the first in row order wins; if none is, the first row does.
  const auto current = std::ranges::find_if(listData, &MineDataItem::IsNow);
  Settle(listData, current == listData.end() ? listData.front() : *current,
         PlayerPrefsTools::MineData);
}

MainlandDataItem::MainlandDataItem(const Mainland_Item& row, std::string_view saved,
                                   MineDataModule& mines)
    : DataItemBase(row),
      UnlockValue(ReadCell(ParseNumberText, row.UnlockValue)),
      isUnlock_(row.ID == kFirstId),
      isNow_(row.ID == kFirstId) {
  // The pointers lead into the site module's list, so that module must be fully built and must
  // outlive this item.
  for (const int id : ReadCell(ParseIntegers, row.MineID)) {
    if (MineDataItem* mine = mines.GetDataByID(id)) ListMine.push_back(mine);
  }
  SetData(saved);
}

MineDataItem* MainlandDataItem::GetNowMine() const {
  const auto found = std::ranges::find_if(ListMine, &MineDataItem::IsNow);
  return found == ListMine.end() ? nullptr : *found;
}

std::string MainlandDataItem::GetSaveStr() const {
  return fmt::format("{:d},{:d}", isUnlock_, isNow_);
}

void MainlandDataItem::SetData(std::string_view saved) {
  // A text that is refused leaves both flags as the constructor set them: true for the first
  // continent, false for the others.
  const SavedFields fields(PlayerPrefsTools::MainlandData, saved, ',');
  if (!fields.Require(kContinentFieldCount)) return;
  if (fields.Count() > kContinentFieldCount) return fields.Report("too many fields");
  isUnlock_ = fields.Flag(kContinentUnlocked);
  isNow_ = fields.Flag(kContinentCurrent);
}

MainlandDataModule::MainlandDataModule(LocalModelManager& tables, std::string_view saved,
                                       MineDataModule& mines)
    : DataModuleBase(kName), list(tables.GetModelInstance<Mainland_ItemModel>().GetAllElements()) {
  const SavedFields parts(PlayerPrefsTools::MainlandData, saved, kContinentEnd);
  for (const Mainland_Item& row : list) {
    listData.emplace_back(row, parts.Text(listData.size()), mines);
  }
  SettleCurrent();
}

void MainlandDataModule::OnRegister() { GameTools::ClearData(); }

void MainlandDataModule::OnUnregister() { GameTools::ClearData(); }

MainlandDataItem* MainlandDataModule::GetNowMainland() {
  const auto found = std::ranges::find_if(listData, &MainlandDataItem::IsNow);
  return found == listData.end() ? nullptr : &*found;
}

void MainlandDataModule::OnChangeMainland(int id) {
  const MainlandDataItem* mainland = GetDataByID(id);
  // For a locked or unknown continent the previous one stays current.
  if (mainland && mainland->IsUnlock()) MakeCurrent(listData, *mainland);
}

std::string MainlandDataModule::GetSaveStr() const {
  std::string saved;
  for (const MainlandDataItem& mainland : listData) saved += mainland.GetSaveStr() + kContinentEnd;
  return saved;
}

void MainlandDataModule::SettleCurrent() {
  if (listData.empty()) return;
  // Searches by the current site, not by the continents' own flags. If the save marks continent 1
  // but the current site lies on 2, the mismatch is reported, and 2 is unlocked and made current.
  const auto current = std::ranges::find_if(listData, &MainlandDataItem::GetNowMine);
  Settle(listData, current == listData.end() ? listData.front() : *current,
         PlayerPrefsTools::MainlandData);
}

}  // namespace deepworks

// The progress of the world: which sites and continents are unlocked and current, and the
// production actors of every site. The saved texts follow the order of the table rows, not the ids.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_module.h"
#include "data/rows.h"
#include "data/types.h"

namespace deepworks {

class Actor;
class ElevatorWorker;
class MiningArea;
class WarehouseWorker;

// In place of the id of a site that a prestige has just reset.
inline constexpr int kNoReset = -1;

// One site.
class MineDataItem : public DataItemBase<Mine_Item> {
 public:
  MineDataItem(const Mine_Item& row, std::string_view saved);
  MineDataItem(MineDataItem&&) noexcept;
  MineDataItem(const MineDataItem&) = delete;
  MineDataItem& operator=(const MineDataItem&) = delete;
  ~MineDataItem();

  // The analytics hear of an unlock beyond the furthest site so far.
  bool IsUnlock() const { return isUnlock_; }
  void SetIsUnlock(bool unlocked);
  bool IsNow() const { return isNow_; }
  void SetIsNow(bool now) { isNow_ = now; }
  // The number of open layers. The analytics hear of each new record.
  int NowLayerCount() const { return nowLayerCount_; }
  void SetNowLayerCount(int count);

  // Null for a number that is no actor type.
  Actor* GetActor(ActorType type) const;

  // Anything but kNoReset gives the form of a reset site, which keeps only the two flags.
  std::string GetSaveStr(int reset_id = kNoReset) const;

  double UnlockValue;
  int MainlandId;
  // Never null.
  std::unique_ptr<WarehouseWorker> warehouseWorker;
  std::unique_ptr<ElevatorWorker> elevatorWorker;
  std::unique_ptr<MiningArea> miningArea;

 private:
  void SetData(std::string_view saved);

  bool isUnlock_ = false;
  bool isNow_ = false;
  int nowLayerCount_ = 0;
};

// After a load exactly one site is current, and it is unlocked.
class MineDataModule : public DataModuleBase {
 public:
  static constexpr std::string_view kName = "MineDataModule";
  MineDataModule(LocalModelManager& tables, std::string_view saved);

  // Null when there is no such site.
  MineDataItem* GetDataByID(int id) { return FindByColumn(listData, &Mine_Item::ID, id); }

  // Makes an unlocked site the current one, and moves to its continent.
  void OnChangeMine(MineDataItem* mine);

  // The site of that id is written in its reset form.
  std::string GetSaveStr(int reset_id = kNoReset) const;

  // The rows and their items, in file order. The items never move.
  const std::vector<Mine_Item>& list;
  std::vector<MineDataItem> listData;

 private:
  void SettleCurrent();
};

// One continent.
class MainlandDataItem : public DataItemBase<Mainland_Item> {
 public:
  MainlandDataItem(const Mainland_Item& row, std::string_view saved, MineDataModule& mines);

  bool IsUnlock() const { return isUnlock_; }
  void SetIsUnlock(bool unlocked) { isUnlock_ = unlocked; }
  bool IsNow() const { return isNow_; }
  void SetIsNow(bool now) { isNow_ = now; }

  // Null when the current site is on another continent.
  MineDataItem* GetNowMine() const;

  std::string GetSaveStr() const;

  // Its sites, without any id that has no row.
  std::vector<MineDataItem*> ListMine;
  double UnlockValue;

 private:
  void SetData(std::string_view saved);

  bool isUnlock_ = false;
  bool isNow_ = false;
};

// After a load exactly one continent is current: the one that holds the current site.
class MainlandDataModule : public DataModuleBase {
 public:
  static constexpr std::string_view kName = "MainlandDataModule";
  MainlandDataModule(LocalModelManager& tables, std::string_view saved, MineDataModule& mines);

  // The game must not go on remembering a site of another set of modules as the current one.
  void OnRegister() override;
  void OnUnregister() override;

  // Each is null when there is no such continent.
  MainlandDataItem* GetDataByID(int id) { return FindByColumn(listData, &Mainland_Item::ID, id); }
  MainlandDataItem* GetNowMainland();

  // Makes an unlocked continent the current one.
  void OnChangeMainland(int id);

  std::string GetSaveStr() const;

  // The rows and their items, in file order. The items never move.
  const std::vector<Mainland_Item>& list;
  std::vector<MainlandDataItem> listData;

 private:
  void SettleCurrent();
};

}  // namespace deepworks

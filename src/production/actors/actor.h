// The base of a site's three production actors: a level and the managers hired for it. Actors have
// no frame or tick of their own; callers change them, and they announce it through events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/types.h"

namespace deepworks {

class Administrators;
struct AdministratorsDataItem;
class SavedFields;
class WorkerDataItem;
class WorkerDataModule;

class Actor {
 public:
  static constexpr std::size_t kMaxAdmins = 100;

  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;
  virtual ~Actor();

  // The level of the lift or the storehouse; the diggers have one for each layer instead. Setting
  // it stops at the table's last level and raises OnLevelUp.
  int Level() const { return level_; }
  void SetLevel(int level);

  deepworks::ActorType ActorType() const { return actorType_; }
  void SetActorType(deepworks::ActorType type) { actorType_ = type; }
  int MainlandID() const { return mainlandID_; }
  void SetMainlandID(int id) { mainlandID_ = id; }
  int MineID() const { return mineID_; }
  void SetMineID(int id) { mineID_ = id; }
  // How many managers were bought with gold, which sets the price of the next.
  int CreateAdminCount() const { return createAdminCount_; }
  void SetCreateAdminCount(int count) { createAdminCount_ = count; }

  // The level table of this kind of actor, and one of its levels or null.
  const WorkerDataModule* DataTemp() const;
  const WorkerDataItem* GetDataTempByLevel(int level) const;

  // The level and the working manager of one workplace, for code that treats the three kinds alike.
  // The layer matters only to the diggers, who give 0 and null for one that they do not have.
  virtual int LevelAt(int layer) const = 0;
  virtual void SetLevelAt(int layer, int level) = 0;
  virtual Administrators* AdminAt(int layer) const = 0;
  virtual void SetAdminAt(int layer, Administrators* admin) = 0;

  // The managers in hiring order. Each lives as long as the actor, even after it has been sold.
  const std::vector<Administrators*>& ListAdmin() const { return listAdmin_; }
  Administrators* GetAdminByID(int id) const;

  // Hires a manager of the row, or of a drawn one, who starts work at once if the workplace has
  // nobody. Null when the actor holds kMaxAdmins. The caller charges the price.
  Administrators* AddAdministrators(double price, bool is_video, int layer,
                                    const AdministratorsDataItem* row = nullptr);
  // Sells a manager for its price or half of it, and empties its seat. Does nothing for one that is
  // not in the list.
  void RemoveAdministrators(const Administrators* admin, bool is_half);

  virtual std::string GetSaveStr() const;

 protected:
  Actor(deepworks::ActorType type, int mainland_id, int mine_id);

  // Reads the fields that all kinds share, and returns every field for the kind to read its own.
  SavedFields SetData(std::string_view saved);
  // Leaves loading mode. A manager whose seat could not be read goes off duty.
  void EndLoading();
  bool IsLoading() const { return isInit_; }

  // The layers at which the manager is the working one.
  virtual std::vector<int> SeatsOf(const Administrators& admin) const = 0;

 private:
  void LoadAdmin(std::string_view saved);
  Administrators* Keep(std::unique_ptr<Administrators> admin);

  bool isInit_ = true;
  // Sold managers stay here, since a screen or a pending video may still point at one.
  std::vector<std::unique_ptr<Administrators>> owned_;
  std::vector<Administrators*> listAdmin_;
  int createAdminCount_ = 0;
  deepworks::ActorType actorType_;
  int level_ = 1;
  int mainlandID_;
  int mineID_;
};

}  // namespace deepworks

// The two actors that move goods: the lift brings them to the top, and the storehouse sells them.
#pragma once

#include "production/actors/actor.h"

namespace deepworks {

// An actor with one level and one working manager.
class Hauler : public Actor {
 public:
  // Setting it raises OnNowAdminChange. The caller keeps the manager's own duty flag in step.
  Administrators* NowWorkAdmin() const { return nowWorkAdmin_; }
  void SetNowWorkAdmin(Administrators* admin);
  // Whether the working manager's skill started.
  bool OnUseSkill();

  const WorkerDataItem* GetNowLevelDataTemp() const { return GetDataTempByLevel(Level()); }

  int LevelAt(int /*layer*/) const final { return Level(); }
  void SetLevelAt(int /*layer*/, int level) final { SetLevel(level); }
  Administrators* AdminAt(int /*layer*/) const final { return nowWorkAdmin_; }
  void SetAdminAt(int /*layer*/, Administrators* admin) final { SetNowWorkAdmin(admin); }

 protected:
  using Actor::Actor;

 private:
  std::vector<int> SeatsOf(const Administrators& admin) const final;

  Administrators* nowWorkAdmin_ = nullptr;
};

class ElevatorWorker final : public Hauler {
 public:
  static constexpr auto kType = deepworks::ActorType::ElevatorWorker;

  ElevatorWorker(int mainland_id, int mine_id, std::string_view saved = {});

  // The load in the cabin.
  double NowLoadVlaue() const { return nowLoadVlaue_; }
  void SetNowLoadVlaue(double load) { nowLoadVlaue_ = load; }

  // The stock that waits at the top. Setting it raises OnElevatorCumulativeLoadValueChange.
  double CumulativeLoadValue() const { return cumulativeLoadValue_; }
  void SetCumulativeLoadValue(double stock);

  // Empties the cabin into the stock at the top.
  void OnDischargeCargo();

  // A porter sets off with a load from the top, and later sells it. Porters are not saved, so in
  // between the load is saved as if it still lay at the top.
  void OnCartLoaded(double load);
  void OnCartSold(double load);

  std::string GetSaveStr() const override;

 private:
  void SetData(std::string_view saved);

  double nowLoadVlaue_ = 0;
  double cumulativeLoadValue_ = 0;
  std::vector<double> carts_;
};

class WarehouseWorker final : public Hauler {
 public:
  static constexpr auto kType = deepworks::ActorType::WarehouseWorker;

  WarehouseWorker(int mainland_id, int mine_id, std::string_view saved = {});

  // Reserves up to one worker's load of the stock at the top of the current site's lift. False,
  // with a load of 0, when the other workers have claimed more than there is.
  bool OnPreLoad(double& load);
  // Ends a reservation, and takes its load off the stock.
  void UnPreLoad(double load);

  std::string GetSaveStr() const override;

 private:
  void SetData(std::string_view saved);

  // How many workers hold a reservation, and the sum of their loads.
  int loadCount_ = 0;
  double reserved_ = 0;
};

}  // namespace deepworks

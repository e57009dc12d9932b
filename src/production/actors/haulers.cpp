/*
 * Passes goods on in two steps: the lift empties its cabin into a stock at the top, and storehouse
 * workers reserve parts of that stock before taking them off it. Only the lift keeps the stock;
 * the storehouse reaches the current site's lift through GameTools and holds just the number and
 * sum of the reservations. Each successful OnPreLoad needs one UnPreLoad with the same load, or
 * its claim stays and holds stock back from the others.
 */
#include "production/actors/haulers.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "economy/administrators.h"
#include "economy/numerical_formula.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/saved_text.h"
#include "production/actors/workplace_rules.h"

namespace deepworks {
namespace {

// The first three fields are those of every actor.
enum LiftField { kCabinLoad = 3, kLiftAdmin, kDelivered, kLiftFieldCount };
enum StoreField { kStoreAdmin = 3, kStoreFieldCount };

// Where a layer is asked for, the lift and the storehouse count as the first.
constexpr int kOnlyLayer = 1;

}  // namespace

// The seat is filled before CheckFullyManaged, which reads the seats of the current site. The
// event is raised for an emptied seat too, and while loading.
void Hauler::SetNowWorkAdmin(Administrators* admin) {
  nowWorkAdmin_ = admin;
  if (admin && !IsLoading()) CheckFullyManaged();
  Raise(EventNameList::OnNowAdminChange, {ActorType(), kOnlyLayer});
}

bool Hauler::OnUseSkill() { return nowWorkAdmin_ && nowWorkAdmin_->OnUseSkill(); }

std::vector<int> Hauler::SeatsOf(const Administrators& admin) const {
  if (nowWorkAdmin_ != &admin) return {};
  return {kOnlyLayer};
}

ElevatorWorker::ElevatorWorker(int mainland_id, int mine_id, std::string_view saved)
    : Hauler(kType, mainland_id, mine_id) {
  SetData(saved);
  EndLoading();
}

void ElevatorWorker::SetCumulativeLoadValue(double stock) {
  cumulativeLoadValue_ = stock;
  Raise(EventNameList::OnElevatorCumulativeLoadValueChange, stock);
}

// The cabin is cleared last, since its load is what gets added: 30 in the cabin and 100 at the top
// become 0 and 130.
void ElevatorWorker::OnDischargeCargo() {
  SetCumulativeLoadValue(cumulativeLoadValue_ + nowLoadVlaue_);
  nowLoadVlaue_ = 0;
}

void ElevatorWorker::OnCartLoaded(double load) { carts_.push_back(load); }

// Matches by exact value, so it needs the very number given to OnCartLoaded. Of two equal loads
// only one is erased.
void ElevatorWorker::OnCartSold(double load) {
  if (const auto cart = std::ranges::find(carts_, load); cart != carts_.end()) carts_.erase(cart);
}

std::string ElevatorWorker::GetSaveStr() const {
  const double unsold = std::accumulate(carts_.begin(), carts_.end(), cumulativeLoadValue_);
  return fmt::format("{}|{}|{}|{}", Actor::GetSaveStr(), SavedNumber(nowLoadVlaue_),
                     SavedAdminId(NowWorkAdmin()), SavedNumber(unsold));
}

void ElevatorWorker::SetData(std::string_view saved) {
  const SavedFields fields = Actor::SetData(saved);
  if (!fields.Require(kLiftFieldCount)) return;
  nowLoadVlaue_ = ReadStock(fields, kCabinLoad);
  SetNowWorkAdmin(ReadWorkingAdmin(fields, kLiftAdmin, *this));
  if (!fields.Text(kDelivered).empty()) SetCumulativeLoadValue(ReadStock(fields, kDelivered));
}

WarehouseWorker::WarehouseWorker(int mainland_id, int mine_id, std::string_view saved)
    : Hauler(kType, mainland_id, mine_id) {
  SetData(saved);
  EndLoading();
}

// With an ability of 10 and 25 delivered, three calls give 10, 10 and 5. The fourth finds 3 times
// 10 claimed, more than 25, and is refused. A claim equal to the stock still succeeds with a load
// of 0, and counts as a holder.
bool WarehouseWorker::OnPreLoad(double& load) {
  const double delivered = GameTools::GetNowActor<ElevatorWorker>()->CumulativeLoadValue();
  const double ability = NumericalFormula::GetWorkerAbility(kType, kOnlyLayer, Level());
  // Each holder counts for a full load, or for more if it reserved while a skill was running.
  const double claimed = std::max(ability * loadCount_, reserved_);
  load = 0;
  if (claimed > delivered) return false;
  load = std::min(ability, delivered - claimed);
  reserved_ += load;
  ++loadCount_;
  return true;
}

// The floors at 0 only absorb the rounding of sums of very large loads.
void WarehouseWorker::UnPreLoad(double load) {
  --loadCount_;
  // The last holder resets the sum, so that no rounding remainder lives on as a claim.
  reserved_ = loadCount_ > 0 ? std::max(reserved_ - load, 0.0) : 0;
  ElevatorWorker& lift = *GameTools::GetNowActor<ElevatorWorker>();
  lift.SetCumulativeLoadValue(std::max(lift.CumulativeLoadValue() - load, 0.0));
}

std::string WarehouseWorker::GetSaveStr() const {
  return Actor::GetSaveStr() + '|' + SavedAdminId(NowWorkAdmin());
}

void WarehouseWorker::SetData(std::string_view saved) {
  const SavedFields fields = Actor::SetData(saved);
  if (!fields.Require(kStoreFieldCount)) return;
  SetNowWorkAdmin(ReadWorkingAdmin(fields, kStoreAdmin, *this));
}

}  // namespace deepworks

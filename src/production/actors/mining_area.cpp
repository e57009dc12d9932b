/*
 * Holds a site's layers in a list that is filled once, before the saved text is read, so that
 * missing or surplus records cannot change its length. Each record is read into a Miner of its own
 * and copied over the new layer with the same number; after that the locks are put in order. The
 * calls that take a layer look it up by number and pass the work to its Miner. Managers belong to
 * the Actor base, and layers only point at them.
 */
#include "production/actors/mining_area.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/saved_text.h"
#include "production/actors/workplace_rules.h"

namespace deepworks {
namespace {

// The first three fields are those of every actor.
enum Field { kLayers = 3, kFieldCount };

}  // namespace

// Nothing is added to the list after this loop, which keeps pointers and spans to its layers
// valid. EndLoading has to wait for SetData, since it takes managers without a seat off duty.
MiningArea::MiningArea(int mainland_id, int mine_id, int layer_count, std::string_view saved)
    : Actor(kType, mainland_id, mine_id) {
  for (int layer = 1; layer <= layer_count; ++layer) listMiner_.emplace_back(layer);
  SetData(saved);
  EndLoading();
}

const Miner* MiningArea::GetMinerByLayer(int layer) const {
  const auto found = std::ranges::find(listMiner_, layer, &Miner::Layer);
  return found == listMiner_.end() ? nullptr : &*found;
}

Miner* MiningArea::GetMinerByLayer(int layer) {
  return const_cast<Miner*>(std::as_const(*this).GetMinerByLayer(layer));
}

int MiningArea::CountOpenLayers() const {
  return static_cast<int>(std::ranges::count_if(listMiner_, &Miner::IsOpen));
}

// A layer that the site does not have gives false, as an empty seat does.
bool MiningArea::IsHaveAdmin(int layer) const {
  if (layer != kAnyLayer) return AdminAt(layer) != nullptr;
  return std::ranges::any_of(listMiner_, &Miner::NowWorkAdmin);
}

int MiningArea::LevelAt(int layer) const {
  const Miner* miner = GetMinerByLayer(layer);
  return miner ? miner->Level() : 0;
}

void MiningArea::SetLevelAt(int layer, int level) {
  if (Miner* miner = GetMinerByLayer(layer)) miner->SetLevel(level);
}

Administrators* MiningArea::AdminAt(int layer) const {
  const Miner* miner = GetMinerByLayer(layer);
  return miner ? miner->NowWorkAdmin() : nullptr;
}

void MiningArea::SetAdminAt(int layer, Administrators* admin) {
  if (Miner* miner = GetMinerByLayer(layer)) miner->SetNowWorkAdmin(admin);
}

std::string MiningArea::GetSaveStr() const {
  std::string saved = Actor::GetSaveStr() + '|';
  for (const Miner& miner : listMiner_) {
    if (&miner != &listMiner_.front()) saved += ';';
    saved += miner.GetSaveStr();
  }
  return saved;
}

void MiningArea::SetData(std::string_view saved) {
  const SavedFields fields = Actor::SetData(saved);
  if (!fields.Require(kFieldCount)) return;
  // The first record of a layer wins. In a site of five layers, records for 1, 2, 2 and 9 fill
  // layers 1 and 2, the second 2 and the 9 are reported, and layers 3 to 5 stay new.
  std::set<int> read;
  for (const std::string_view record : SavedRecords(fields.Text(kLayers), ';')) {
    const Miner miner(record, *this);
    Miner* place = GetMinerByLayer(miner.Layer());
    if (place && read.insert(miner.Layer()).second) {
      *place = miner;
    } else {
      SiteFields(record, ',').Report("a layer that has no place in the site");
    }
  }
  OpenLayersAboveDeepest(fields);
}

// Layers open from the top down, so a closed one above an open one has lost its state.
void MiningArea::OpenLayersAboveDeepest(const SavedFields& fields) {
  // The search runs from the bottom up. With layers 1 and 3 of four open, it stops at 3, reopens 2
  // and leaves 4 closed. With none open the loop does not run.
  const auto deepest = std::find_if(listMiner_.rbegin(), listMiner_.rend(),
                                    [](const Miner& miner) { return miner.IsOpen(); });
  for (auto miner = deepest; miner != listMiner_.rend(); ++miner) {
    if (miner->IsOpen()) continue;
    fields.Report("a closed layer above an open one");
    // Written directly, since SetMineLockType would add to the current site's layer count.
    miner->mineLockType_ = MineLockType::Unlock;
  }
}

std::vector<int> MiningArea::SeatsOf(const Administrators& admin) const {
  std::vector<int> layers;
  for (const Miner& miner : listMiner_) {
    if (miner.NowWorkAdmin() == &admin) layers.push_back(miner.Layer());
  }
  return layers;
}

}  // namespace deepworks

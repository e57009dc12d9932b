/*
 * Gathers an offer for each workplace still below its top level, then draws one at random. The
 * lift and the storehouse are checked directly, the layers through GetMaxLevelMiner.
 */
#include "economy/video_level_up.h"

#include <vector>

#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "framework/game_tools.h"
#include "production/actors/mining_area.h"

namespace deepworks {

std::array<const Miner*, 2> GetMaxLevelMiner(const MineDataItem& site) {
  const auto rising = [&site](int layer) {
    const Miner* miner = site.miningArea->GetMinerByLayer(layer);
    // A missing, closed or fully levelled layer gives null alike, so callers need a single check.
    const bool can_rise = miner && miner->IsOpen() && miner->Level() < miner->DataTemp()->MaxLevel;
    return can_rise ? miner : nullptr;
  };
  return {rising(site.NowLayerCount()), rising(site.NowLayerCount() - 1)};
}

std::optional<VideoLevelUpOffer> DrawVideoLevelUp(const MineDataItem& site) {
  std::vector<VideoLevelUpOffer> offers;
  for (const ActorType type : {ActorType::ElevatorWorker, ActorType::WarehouseWorker}) {
    const Actor& actor = *site.GetActor(type);
    if (actor.Level() < actor.DataTemp()->MaxLevel) offers.push_back({.place = {.actor = type}});
  }
  // The slot counts null entries too: when only the upper layer can rise, its offer carries slot
  // 1.
  for (int slot = 0; const Miner* miner : GetMaxLevelMiner(site)) {
    if (miner) offers.push_back({{ActorType::MiningArea, miner->Layer()}, slot});
    ++slot;
  }
  if (offers.empty()) return std::nullopt;
  return offers[GameTools::GetRandomForInt(0, static_cast<int>(offers.size()))];
}

}  // namespace deepworks

// The diggers of all the layers of a site, who share one list of managers.
#pragma once

#include <span>
#include <vector>

#include "production/actors/actor.h"
#include "production/actors/miner.h"

namespace deepworks {

class MiningArea final : public Actor {
 public:
  static constexpr auto kType = deepworks::ActorType::MiningArea;
  static constexpr int kAnyLayer = -1;

  // Always holds layers 1 to `layer_count`: one that the saved text lacks starts anew.
  MiningArea(int mainland_id, int mine_id, int layer_count, std::string_view saved = {});

  // The layers from the top down. They never move.
  std::span<Miner> ListMiner() { return listMiner_; }
  std::span<const Miner> ListMiner() const { return listMiner_; }
  // Null when the site has no such layer.
  Miner* GetMinerByLayer(int layer);
  const Miner* GetMinerByLayer(int layer) const;
  int CountOpenLayers() const;

  // Whether the layer, or any layer, has a working manager.
  bool IsHaveAdmin(int layer = kAnyLayer) const;

  int LevelAt(int layer) const override;
  void SetLevelAt(int layer, int level) override;
  Administrators* AdminAt(int layer) const override;
  void SetAdminAt(int layer, Administrators* admin) override;

  std::string GetSaveStr() const override;

 private:
  void SetData(std::string_view saved);
  void OpenLayersAboveDeepest(const SavedFields& fields);
  std::vector<int> SeatsOf(const Administrators& admin) const override;

  std::vector<Miner> listMiner_;
};

}  // namespace deepworks

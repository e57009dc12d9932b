// The player's expeditions: the offers, the one that runs, and the cooldown of the reroll.
#pragma once

#include <vector>

#include "economy/explore_data.h"
#include "economy/stored.h"

namespace deepworks {

class Expeditions {
 public:
  // Tops the offers up: to the tutorial's alone at first, and to three once that has been started.
  std::vector<ExploreData>& OnObtainSelectExploreList();
  // The started offer, or null.
  ExploreData* NowExploreData();

  // Starts that element of the list, for one of today's expeditions. It takes the offer and not an
  // id, because two offers may share a row. The caller checks that one may start.
  void StartExplore(const ExploreData& offer);
  // Collects the started expedition, if it has run out.
  void EndExplore();

  int RerollExpeditionsCDTime() const { return rerollTime_.Get(); }
  void SetRerollExpeditionsCDTime(int seconds) { rerollTime_.Set(seconds); }

  void ReadExploreListData();
  void SaveExploreListData() const;

  // A top-up and a collection move the offers, so a screen remembers one by its index.
  std::vector<ExploreData> ListSelectExploreItem;

 protected:
  Expeditions();
  void LoadExpeditions(int time_away);

 private:
  Countdown rerollTime_;
};

}  // namespace deepworks

// The chests and boosters that the player owns, and the boosters that are running.
#pragma once

#include <vector>

#include "data/ordered_map.h"

namespace deepworks {

class Chests {
 public:
  void AddBoxItem(int id, int count);
  // Takes one chest, if there is one. The chest screen draws what it holds.
  void OpenBoxItem(int id);
  int GetBoxItemCount() const;

  // Chest id to count, the highest id first.
  OrderedMap<int, int> DicBoxItem;

 protected:
  void LoadChests();
  void SaveChests() const;
};

struct RunningBooster {
  int multiple = 0;
  // Above 0, or `GameTools::kEndless`.
  int seconds = 0;
};

class Boosters {
 public:
  int GetStrengthenItemCount(int id) const;
  // In the order in which they were first used.
  std::vector<RunningBooster> RunningBoosters() const;

  void AddStrengthenItem(int id, int count);
  // Starts one owned booster, or adds its time to a running one of the same multiple.
  void UseStrengthenItem(int id);

  // The running boosters. Reading takes off the time away.
  void GetUseItem();
  void SaveUseItem() const;

  // Booster id to the count owned.
  OrderedMap<int, int> DicStrengthenItem;
  // Multiple to seconds left, or to `GameTools::kEndless`. One that has run out stays, with 0.
  OrderedMap<int, int> DicUseStrengthenItem;
  // The same at the last load, before the time away was taken off.
  OrderedMap<float, int> DicUseStrengthenItemCopy;

 protected:
  void LoadOwnedBoosters();
  void SaveOwnedBoosters() const;
};

}  // namespace deepworks

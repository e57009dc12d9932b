// The player's currencies: diamonds, and the gold and research coins of each continent. Every
// change is stored and announced at once.
#pragma once

#include "economy/stored.h"

namespace deepworks {

// No amount of gold or diamonds is refused, also a negative one that an edited saved game holds:
// whoever spends compares with the price first. But a load reports a count of research coins below
// 0, and gives that of a new game in its place.
class Purse {
 public:
  // Of the current continent.
  double Gold() const;
  void SetGold(double amount);
  void AddGold(double amount) { SetGold(Gold() + amount); }

  double GetGoldByMainID(int mainland_id) const;
  void SetGoldByMainID(int mainland_id, double amount);

  // A gain plays a sound.
  int Diamond() const { return diamond_.Get(); }
  void SetDiamond(int count);
  void AddDiamond(int count);

  // Of the current continent.
  int ScienceCoin() const;
  void SetScienceCoin(int count);

  // The coins held, bought with gold and spent on research. Each write adds, and stops at 0.
  int GetScienceCoin(int mainland_id) const;
  void AddScienceCoin(int mainland_id, int count);
  int GetBuyScienceCoinCont(int mainland_id) const;
  void SetBuyScienceCoinCont(int mainland_id, int add_count);
  int GetConsumeScienceCoin(int mainland_id) const;
  void AddConsumeScienceCoin(int mainland_id, int count);

 protected:
  Purse();
  void LoadPurse();

 private:
  Stored<int> diamond_;
};

}  // namespace deepworks

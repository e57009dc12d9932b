// The double income that videos grant: each site's time left, and the terms that research raises.
#pragma once

#include "economy/stored.h"

namespace deepworks {

class DoubleIncome {
 public:
  // What running double income adds to the income multiple.
  float IncomeMultiple() const { return incomeMultiple_.Get(); }
  void SetIncomeMultiple(float multiple) { incomeMultiple_.Set(multiple); }

  // The seconds of one grant, and the most that the current site can hold.
  int AddDoubleIncomeTimeValue() const { return addDoubleIncomeTimeValue_.Get(); }
  void SetAddDoubleIncomeTimeValue(int seconds) { addDoubleIncomeTimeValue_.Set(seconds); }
  int MaxDoubleIncomeTime() const { return maxDoubleIncomeTime_.Get(); }
  void SetMaxDoubleIncomeTime(int seconds) { maxDoubleIncomeTime_.Set(seconds); }

  // The seconds left on the current site.
  int DoubleIncomeTime() const { return doubleIncomeTime_.Get(); }
  void SetDoubleIncomeTime(int seconds);

  // The stored seconds of any site, where fewer than none read as none. The write adds to them, and
  // what it stores is not capped.
  int GetDoubleIncomeTime(int mine_id) const;
  void SetDoubleIncomeTime(int mine_id, int add_seconds);

  // One grant for the current site, and for its neighbours too once the continent is all unlocked.
  void AddDoubleIncomeTime(int mainland_id);

  // The current site's seconds at the last load, before the time away was taken off.
  int DoubleUpTime = 0;

 protected:
  DoubleIncome();
  void LoadDoubleIncome(int time_away);

 private:
  Stored<float> incomeMultiple_;
  Stored<int> addDoubleIncomeTimeValue_;
  Stored<int> maxDoubleIncomeTime_;
  Countdown doubleIncomeTime_;
};

}  // namespace deepworks

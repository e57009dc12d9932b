// The bonuses that research has added up so far.
#pragma once

#include <string_view>

#include "data/ordered_map.h"
#include "data/types.h"

namespace deepworks {

// One bonus for each site or each actor.
template <typename Key>
class BonusMap {
 public:
  // The keys numbered `first` to `last` start at the neutral value, and any other key reads as it.
  BonusMap(int first, int last, float neutral) : neutral_(neutral) {
    for (int key = first; key <= last; ++key) values_[static_cast<Key>(key)] = neutral;
  }

  float operator[](Key key) const {
    const float* const value = values_.Find(key);
    return value ? *value : neutral_;
  }
  bool contains(Key key) const { return values_.contains(key); }
  void Set(Key key, float value) { values_[key] = value; }
  void Add(Key key, float amount) { Set(key, (*this)[key] + amount); }

  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  OrderedMap<Key, float> values_;
  float neutral_;
};

// A new record holds the values before any research.
struct ScienceCoinAttribute {
  struct ActorFactors : BonusMap<ActorType> {
    ActorFactors() : BonusMap(0, kActorTypes.size() - 1, 1) {}
  };
  static constexpr int kSites = 15;

  // The stored record, or a new one when there is none.
  static ScienceCoinAttribute Load();
  // A value that cannot be read is reported and stays as it is.
  void ReadData(std::string_view text);
  void SaveData() const;

  // Added to the income factor of each site.
  BonusMap<int> DicMineIncome{1, kSites, 0};
  float RemoveObsTime = 1;
  float RemoveObsSpend = 1;
  float DoubleVideoTime = 1;
  // Only saved: that research raises the player record's `IncomeMultiple`.
  float DoubleVideoIncome = 1;
  float DoubleVideoMaxTime = 1;
  float ResetGameSpend = 1;
  // Added to the multiple that a video puts on the offline income.
  float OffLineRewardGold = 0;
  // Factors on the managers' skills, times and price.
  ActorFactors DicAdmiMoveSpeed;
  ActorFactors DicAdmiWorkSpeed;
  ActorFactors DicAdmiWorkAbility;
  ActorFactors DicAdmiSkillTime;
  ActorFactors DicAdmiCDTime;
  float HireAdminSpend = 1;
  ActorFactors DicAdmiLevelUpSpend;
};

}  // namespace deepworks

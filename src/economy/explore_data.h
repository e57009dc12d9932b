// One expedition on offer, with the rewards that were rolled for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types.h"

namespace deepworks {

struct ExploreDataItem;

class ExploreData {
 public:
  // How much of a reward was left to chance: nothing, its item or count, or all of it.
  enum class RewardRoundType { Normal = 0, RoundHalf = 1, Round = 2 };

  struct RewardData {
    int itemID = 0;
    RewardType rewardType = RewardType::Gold;
    int num = 0;
    RewardRoundType roundType = RewardRoundType::Normal;

    bool operator==(const RewardData&) const = default;
  };

  // A new offer of the expedition with that id.
  explicit ExploreData(int id);
  explicit ExploreData(std::string_view text) { ReadData(text); }

  // Takes the time away off the saved seconds. A text that names no expedition is reported and
  // leaves the offer without a row.
  void ReadData(std::string_view text);
  std::string GetSaveStr() const;

  // Never null for an offer of the player's list.
  const ExploreDataItem* DataTemp() const { return dataTemp_; }

  // The seconds left. Setting them to 0 or less raises OnEndExplore.
  int Time() const { return time_; }
  void SetTime(int seconds);

  // Whether it runs, or has run out and waits to be collected.
  bool IsStart() const { return isStart_; }
  void SetIsStart(bool started) { isStart_ = started; }

  std::vector<RewardData> listRewardItem;

 private:
  void GetRewardList();

  const ExploreDataItem* dataTemp_ = nullptr;
  int time_ = 0;
  bool isStart_ = false;
};

}  // namespace deepworks

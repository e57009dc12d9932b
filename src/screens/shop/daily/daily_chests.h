// One date's free chest and two video chests: which they are, and how much of them is taken.
#pragma once

#include <string>
#include <vector>

#include "data/cells.h"
#include "economy/game_configs.h"

namespace deepworks {

struct BoxItemDataItem;

// It stays with the UTC date on which it was made, and stores each change at once.
class DailyChests {
 public:
  static constexpr int kVideoChests = 2;
  // Two step rewards, and the chest itself.
  static constexpr int kStepsPerChest = GameConfigs::DailyBoxStepsPerChest;

  // Today's, as far as the cycle has turned.
  DailyChests();
  // Today's, after turning the cycle if it was last turned on another date.
  static DailyChests Visit();

  const BoxItemDataItem& FreeChest() const;
  bool IsFreeTaken() const { return free_taken_; }
  void MarkFreeTaken();

  // The one being watched for, or the last when both are taken.
  const BoxItemDataItem& VideoChest() const;
  int VideoChestsLeft() const { return kVideoChests - nowCount_; }
  // The last chest keeps its full count of videos.
  void MarkVideoChestTaken();

  int Videos() const { return nowVideoCount_; }
  int VideosNeeded() const;
  void CountVideo();

  // The steps are numbered through both chests.
  std::vector<RewardTriple> Steps() const;
  int FirstStepOfChest() const { return kStepsPerChest * CurrentChest(); }
  int StepsTaken() const { return nowVideoCount_ + kStepsPerChest * nowCount_; }

  // The gift pack follows the video chests, while purchases are on.
  bool IsGiftOnOffer() const;
  bool IsAnythingLeft() const { return !free_taken_ || VideoChestsLeft() > 0 || IsGiftOnOffer(); }

 private:
  std::string Key(const char* prefix) const;
  int CurrentChest() const;
  void SetVideos(int count);

  std::string nowTimeStr_;
  // The day of the cycle, the video chests taken, and the videos towards the next.
  int nowIndex_;
  int nowCount_;
  int nowVideoCount_;
  bool free_taken_;
};

}  // namespace deepworks

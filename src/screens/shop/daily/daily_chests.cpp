/*
 * Keeps the progress of the daily chests in the player prefs and works out from it which chests
 * and steps are current. Visit turns the cycle when the stored date is not today's, then the
 * constructor loads the day's counts; later changes go to the object and the prefs together. The
 * counts sit under keys that end in their date, so a new date starts from zero with nothing to
 * reset.
 */
#include "screens/shop/daily/daily_chests.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr int kCycleDays = GameConfigs::ListDailyVideoBoxReward.size();

std::string Today() { return GameTools::DateText(GameTools::GetTime()); }

const BoxItemDataItem& ChestByID(int id) {
  const BoxItemDataItem* const chest = GetDataModule<BoxItemDataModule>()->GetDataByID(id);
  if (!chest) throw std::out_of_range(fmt::format("there is no chest {}", id));
  return *chest;
}

}  // namespace

// nowTimeStr_ must be set first, as Key reads it for the other values. The stored index counts
// from 1 and wraps: in a cycle of 7 days, 8 gives (8 - 1) % 7 = 0, and an unset 0 also gives 0.
// The clamps keep stored counts within the range that the steps and chests are indexed by.
DailyChests::DailyChests()
    : nowTimeStr_(Today()),
      nowIndex_((std::max(prefs::GetInt(prefs::DailyVideoBoxIndex), 1) - 1) % kCycleDays),
      nowCount_(std::clamp(prefs::GetInt(Key(prefs::DailyVideoBoxCollectCount)), 0, kVideoChests)),
      nowVideoCount_(
          std::clamp(prefs::GetInt(Key(prefs::DailyVideoBoxVideoCount)), 0, kStepsPerChest)),
      free_taken_(prefs::GetBool(Key(prefs::DailyFreeBoxIsCollect))) {}

DailyChests DailyChests::Visit() {
  // The index moves once for each new date on which Visit runs, not with the calendar: after three
  // days away it still goes up by one.
  if (const std::string today = Today(); prefs::GetString(prefs::DailyBoxRefreshDate) != today) {
    prefs::SetData(prefs::DailyVideoBoxIndex,
                   SaturatingAdd(prefs::GetInt(prefs::DailyVideoBoxIndex), 1));
    prefs::SetData(prefs::DailyBoxRefreshDate, today);
  }
  return {};
}

const BoxItemDataItem& DailyChests::FreeChest() const {
  return ChestByID(GameConfigs::ListDailyFreeBoxReward[nowIndex_]);
}

void DailyChests::MarkFreeTaken() {
  free_taken_ = true;
  prefs::SetData(Key(prefs::DailyFreeBoxIsCollect), true);
}

const BoxItemDataItem& DailyChests::VideoChest() const {
  return ChestByID(GameConfigs::ListDailyVideoBoxReward[nowIndex_][CurrentChest()]);
}

void DailyChests::MarkVideoChestTaken() {
  prefs::SetData(Key(prefs::DailyVideoBoxCollectCount), ++nowCount_);
  // Only a chest that has a successor clears the videos. After the last, 3 videos and 2 chests
  // make StepsTaken 3 + 3 * 2 = 9, so its slots all stay ticked.
  if (VideoChestsLeft() > 0) SetVideos(0);
}

int DailyChests::VideosNeeded() const {
  return GameConfigs::DicDailyBoxVideoCount[VideoChest().BoxType];
}

void DailyChests::CountVideo() { SetVideos(nowVideoCount_ + 1); }

// The remote settings refuse a day that has no steps, or a malformed one.
std::vector<RewardTriple> DailyChests::Steps() const {
  return ParseRewardSteps(GameConfigs::Instance().DailyBoxRewardArray[nowIndex_]).value();
}

bool DailyChests::IsGiftOnOffer() const {
  const Playerinfo& player = Playerinfo::Instance();
  return GameConfigs::IsOpenPurchase() && VideoChestsLeft() == 0 &&
         !player.IsBuyRewardBoxItemGift() && player.RewardBoxItemGiftTime() > 0;
}

std::string DailyChests::Key(const char* prefix) const {
  return fmt::format("{}_{}", prefix, nowTimeStr_);
}

int DailyChests::CurrentChest() const { return std::min(nowCount_, kVideoChests - 1); }

void DailyChests::SetVideos(int count) {
  nowVideoCount_ = count;
  prefs::SetData(Key(prefs::DailyVideoBoxVideoCount), count);
}

}  // namespace deepworks

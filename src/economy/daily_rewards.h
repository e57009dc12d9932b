// What comes round once a day: the login calendar, the allowances and the video diamond bonus.
#pragma once

#include <vector>

#include "economy/stored.h"

namespace deepworks {

class DailyRewards {
 public:
  // The expeditions and the free video hires left today.
  int ExploreCountByDay() const { return exploreCountByDay_.Get(); }
  void SetExploreCountByDay(int count) { exploreCountByDay_.Set(count); }
  int VideoAdminCount() const { return videoAdminCount_.Get(); }
  void SetVideoAdminCount(int count) { videoAdminCount_.Set(count); }

  // The seconds until the diamond bonus of the double-income videos can be earned again. At 0 the
  // videos count from the start.
  int DoubleRewardVideoDiamondRefreshTime() const { return videoBonusTime_.Get(); }
  void SetDoubleRewardVideoDiamondRefreshTime(int seconds);

  void GetDailyRewardDay();
  void SaveDailyRewardDay() const;

  // The calendar days reached: 1, 2, 3 and so on.
  std::vector<int> ListDailyRewardDay;

 protected:
  DailyRewards();
  void LoadDailyRewards(int time_away);

 private:
  Stored<int> exploreCountByDay_;
  Stored<int> videoAdminCount_;
  Countdown videoBonusTime_;
};

}  // namespace deepworks

// Every event of the game, with its payload.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"
#include "framework/event_dispatcher.h"

namespace deepworks {

class RoleCard;

namespace VOQPoints {
enum class ADTrigger;
}

// The diggers of one layer, or the lift or the storehouse, whose layer is always 1.
struct Workplace {
  ActorType actor = ActorType::MiningArea;
  int layer = 1;

  bool operator==(const Workplace&) const = default;
};

struct DigActivity {
  int layer = 0;
  bool working = false;
};

// Levels on offer for a video.
struct VideoLevelUpOffer {
  Workplace place;
  // For diggers only: 0 for the deepest open layer, 1 for the one above it.
  std::optional<int> slot;

  bool operator==(const VideoLevelUpOffer&) const = default;
};

// A video that has paid out, with the argument that the asking screen gave.
struct VideoReward {
  VOQPoints::ADTrigger placement{};
  std::optional<int> argument;
};

namespace EventNameList {

inline constexpr Event<> eEventNone{"eEventNone"};
inline constexpr Event<> OnTouchEvent{"OnTouchEvent"};

// The running count of ticks.
inline constexpr Event<int> GameTimer{"GameTimer"};
inline constexpr Event<bool> OnApplicationPause{"OnApplicationPause"};
inline constexpr Event<bool> OnApplicationFocus{"OnApplicationFocus"};
inline constexpr Event<> OnApplicationQuit{"OnApplicationQuit"};
// The key just written.
inline constexpr Event<std::string> OnSaveData_Bool{"OnSaveData_Bool"};
// The screen's type name.
inline constexpr Event<std::string> OnViewOpen{"OnViewOpen"};
inline constexpr Event<std::string> OnViewClose{"OnViewClose"};
inline constexpr Event<> OnLanguageChagne{"OnLanguageChagne"};

// The new amount.
inline constexpr Event<double> OnGoldChange{"OnGoldChange"};
inline constexpr Event<int> OnDiamondChange{"OnDiamondChange"};
// The continent.
inline constexpr Event<int> OnScienceCoinChange{"OnScienceCoinChange"};
inline constexpr Event<int> OnScienceCoinBuyContChange{"OnScienceCoinBuyContChange"};
inline constexpr Event<> OnScienceCoinUnlock{"OnScienceCoinUnlock"};
inline constexpr Event<> OnBoxCountChange{"OnBoxCountChange"};
inline constexpr Event<RoleCard*> OnSelectRoleCard{"OnSelectRoleCard"};
inline constexpr Event<> OnStartExplore{"OnStartExplore"};
inline constexpr Event<> OnEndExplore{"OnEndExplore"};
inline constexpr Event<> OnRewardExplore{"OnRewardExplore"};
inline constexpr Event<> OnMainlandUnlock{"OnMainlandUnlock"};
inline constexpr Event<> OnMineUnlock{"OnMineUnlock"};

inline constexpr Event<ActorType> OnLevelUp{"OnLevelUp"};
// The layer.
inline constexpr Event<int> OnMineLevelUp{"OnMineLevelUp"};
inline constexpr Event<int> MinerWorkComplete{"MinerWorkComplete"};
inline constexpr Event<Workplace> OnNowAdminChange{"OnNowAdminChange"};
inline constexpr Event<> OnInitAdminData{"OnInitAdminData"};
// The lift's new delivered stock.
inline constexpr Event<double> OnElevatorCumulativeLoadValueChange{
    "OnElevatorCumulativeLoadValueChange"};
inline constexpr Event<DigActivity> OnPlayFarmTween{"OnPlayFarmTween"};

inline constexpr Event<VideoLevelUpOffer> OnVideoLevelUp{"OnVideoLevelUp"};
inline constexpr Event<> OnVideoLevelUpOver{"OnVideoLevelUpOver"};
inline constexpr Event<VideoReward> OnViewVideoCallBack{"OnViewVideoCallBack"};
// Whether a daily chest can still be collected.
inline constexpr Event<bool> OnDailyBoxReward{"OnDailyBoxReward"};
// The guide step.
inline constexpr Event<int> OnGuideComplete{"OnGuideComplete"};
// The shop row.
inline constexpr Event<int> OnBuySuccesdEvent{"OnBuySuccesdEvent"};

}  // namespace EventNameList
}  // namespace deepworks

// The video level-up offer, and the routing of the videos that have paid out.
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/game_screens.h"
#include "economy/video_level_up.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

using VOQPoints::ADTrigger;

// The table is also the filter for OnViewVideoCallBack: a placement missing here is dropped
// without a reward, except VideoAdmin, which is delivered but not logged. A new placement
// therefore needs an entry.
constexpr auto kAttribution = MapOf<ADTrigger, AttributionToken>({
    {ADTrigger::DoubleUp, AJPoint::DoubleUp},
    {ADTrigger::UnlockMineLayer, AJPoint::UnlockMineLayer},
    {ADTrigger::SellAdmin, AJPoint::SellAdmin},
    {ADTrigger::OffLine, AJPoint::OffLine},
    {ADTrigger::MapDoubleUp, AJPoint::MapDoubleUp},
    {ADTrigger::MapCollect, AJPoint::MapCollect},
    {ADTrigger::Explore, AJPoint::Explore},
    {ADTrigger::ElevatorAdminCD, AJPoint::ElevatorAdminCD},
    {ADTrigger::WarehouseAdminCD, AJPoint::WarehouseAdminCD},
    {ADTrigger::MineAdminCD, AJPoint::MineAdminCD},
    {ADTrigger::FlyReward, AJPoint::FlyReward},
    {ADTrigger::DailyVideoBox, AJPoint::DailyVideoBox},
    {ADTrigger::ActorLevelUp, AJPoint::ActorLevelUp},
    {ADTrigger::FlyRewardDiamon, AJPoint::FlyRewardDiamon},
});

}  // namespace

void GameManager::CheckVideoLevelUpView() {
  const GameConfigs& configs = GameConfigs::Instance();
  const std::string opened = GuideGameState::GetOpenMinerLayerKey(configs.VideoLevelUpOpenLayer);
  if (!PlayerPrefsTools::GetBool(opened)) return;
  // Ticks during a video do not count. With a limit of 30, thirty counted ticks raise the counter
  // to 30 and the next tick draws.
  if (checkVideoLevelUpTime_ < configs.CheckVideoLevelUpTime) {
    if (!SDKManager::IsVideoing()) ++checkVideoLevelUpTime_;
    return;
  }
  // The count restarts even when the draw gives no offer, so the next attempt waits the full time
  // again.
  checkVideoLevelUpTime_ = 0;
  if (const auto offer = DrawVideoLevelUp(*GameTools::GetNowMine())) {
    // Stored before the event, so a listener already finds the new offer in VideoLevelUpData.
    VideoLevelUpData = offer;
    Raise(EventNameList::OnVideoLevelUp, *offer);
  }
}

void GameManager::OnViewVideoCallBack(const VideoReward& video) {
  const ADTrigger placement = video.placement;
  if (kAttribution.contains(placement)) {
    SDKManager::LogAdjust(kAttribution[placement]);
  } else if (placement != ADTrigger::VideoAdmin) {
    return;
  }
  Port<GameScreens>::Get().DeliverVideo(video);
  if (placement == ADTrigger::ActorLevelUp) {
    // The offer is cleared only after DeliverVideo, so the reward routine can still read it, and
    // before the event, so listeners find it gone.
    VideoLevelUpData.reset();
    Raise(EventNameList::OnVideoLevelUpOver);
  }
}

}  // namespace deepworks

/*
 * Shows rewarded videos through TorvaneAdManager and announces their rewards to the game.
 * ShowRewardAd either shows a video at once or leaves the button waiting while YieldLoadRewardAD
 * polls for one. Both paths lead to ShowVideo, which installs the listeners before it starts the
 * video, and the reward comes back through OnRewardAdReward as an event. btnVideo_ and
 * loadCoroutine_ describe the one current wait, and StopShowRewardAD ends it.
 */
#include <array>
#include <utility>

#include "economy/game_configs.h"
#include "engine/ui/button.h"
#include "framework/views/tips_view.h"
#include "services/sdk_manager.h"
#include "services/videos/torvane_ad_manager.h"

namespace deepworks {
namespace {

using Halbric::Library::TorvaneAdManager;
using VOQPoints::ADTrigger;

// The number of the ADTrigger value is the index, so the order here must follow the enum: 2 gives
// "DoubleUp". A value past the end makes at() throw std::out_of_range.
constexpr auto kPlacementNames = std::to_array<std::string_view>({
    "Defalut",
    "BoxItem",
    "DoubleUp",
    "UnlockMineLayer",
    "SellAdmin",
    "OffLine",
    "MapDoubleUp",
    "MapCollect",
    "Explore",
    "ElevatorAdminCD",
    "WarehouseAdminCD",
    "MineAdminCD",
    "VideoAdmin",
    "FlyReward",
    "DailyVideoBox",
    "ActorLevelUp",
    "FlyRewardDiamon",
});

constexpr double kSecondsBetweenChecks = 0.1;
// With 0.1 seconds before each check, 100 checks make a wait of about ten seconds.
constexpr int kMostChecks = 100;
constexpr double kSecondsBetweenLoads = 30;

// The position of a video that had to be waited for.
constexpr std::string_view kLatePosition = "ad";

void SetWaiting(Button& button, bool waiting) {
  button.SetInteractable(!waiting);
  if (Node* const caption = button.Owner().Find("lblFree")) caption->SetActive(!waiting);
  if (Node* const spinner = button.Owner().Find("picLoad")) spinner->SetActive(waiting);
}

}  // namespace

void SDKManager::ShowRewardAd(ADTrigger trigger, Button& btnVideo, std::optional<int> value) {
  if (!GameConfigs::Instance().isOpenDovoVazSDK) return;
  // A new request replaces a wait in progress. The earlier button is given back first, since
  // btnVideo_ can hold only one.
  StopShowRewardAD(false);
  obj_ = {trigger, value};
  OnRewardADrequest(trigger);
  // Readiness is asked for Defalut whatever the trigger is. The trigger's own name goes to the
  // analytics event and to the show call.
  if (IsRewardAdReady(ADTrigger::Defalut)) return ShowVideo(GetADTrigger(trigger));

  btnVideo_ = &btnVideo;
  SetWaiting(btnVideo, true);
  loadCoroutine_ = StartRoutine(YieldLoadRewardAD());
}

void SDKManager::StopShowRewardAD(bool /*isBiPoint*/) {
  loadCoroutine_.Stop();
  if (const Handle<Button> button = std::exchange(btnVideo_, {})) SetWaiting(*button, false);
}

bool SDKManager::IsRewardAdReady(ADTrigger trigger) const {
  return GameConfigs::Instance().isOpenDovoVazSDK &&
         TorvaneAdManager::IsRewardAdReady(GetADTrigger(trigger));
}

void SDKManager::LoadRewardAd() { TorvaneAdManager::LoadRewardAd(); }

std::string_view SDKManager::GetADTrigger(ADTrigger ad) {
  return kPlacementNames.at(static_cast<std::size_t>(ad));
}

void SDKManager::OnFirstFrame() {
  LoadRewardAd();
  StartRoutine(YieldLoadVideo());
}

Routine SDKManager::YieldLoadVideo() {
  while (true) {
    co_await Seconds(kSecondsBetweenLoads);
    LoadRewardAd();
  }
}

Routine SDKManager::YieldLoadRewardAD() {
  for (int check = 0; check < kMostChecks; ++check) {
    co_await Seconds(kSecondsBetweenChecks);
    LoadRewardAd();
    if (IsRewardAdReady(ADTrigger::Defalut)) {
      StopShowRewardAD(false);
      // The facade gets "ad" as the position here, but the reward still carries the trigger and
      // value kept in obj_.
      ShowVideo(kLatePosition);
      co_return;
    }
  }
  TipsView::ShowTips(GameConfigs::Tip_NoMoreViedo);
  StopShowRewardAD(true);
}

void SDKManager::OnRewardADrequest(ADTrigger trigger) { LogEvent(GetADTrigger(trigger)); }

void SDKManager::ShowVideo(std::string_view position) {
  // The facade outlives every component.
  const auto listener = [self = Handle(this)](void (SDKManager::*method)()) {
    return [self, method] {
      if (self) (*self.*method)();
    };
  };
  // The reward is that of this request, even if its answer comes after a newer request.
  auto reward = [self = Handle(this), video = obj_] {
    if (self) self->OnRewardAdReward(video);
  };
  TorvaneAdManager::SetShowRewardAdListener(
      listener(&SDKManager::OnRewardAdShow), listener(&SDKManager::OnRewardAdClick),
      listener(&SDKManager::OnRewardAdClose), std::move(reward));
  TorvaneAdManager::ShowRewardAd(position);
}

void SDKManager::OnRewardAdReward(const VideoReward& video) {
  videoing_ = false;
  if (btnVideo_) btnVideo_->SetInteractable(true);
  Raise(EventNameList::OnViewVideoCallBack, video);
}

}  // namespace deepworks

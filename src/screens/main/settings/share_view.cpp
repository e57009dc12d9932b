/*
 * Offers a share and pays its reward through a completion action. Opening the screen looks up
 * whether today's reward is still due, and ShareCallBack pays it, marks the day and closes the
 * screen.
 */
#include "screens/main/settings/share_view.h"

#include <fmt/core.h>

#include <utility>

#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "screens/common/rewards.h"
#include "services/analytics/idle_loggers.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// The date is part of the key, so a new day finds no mark and nothing has to be reset.
std::string DayKey() {
  return fmt::format("{}_{}", PlayerPrefsTools::ShareDate,
                     GameTools::DateText(GameTools::GetTime()));
}

}  // namespace

void ShareView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  isReward_ = PlayerPrefsTools::GetInt(DayKey()) == 0;
  SDKManager::LogEvent(VOQPoint::FBshareClick);
}

void ShareView::ShareCallBack() {
  // The exchange clears the flag before paying, so a second completion during the same opening
  // pays nothing.
  if (std::exchange(isReward_, false)) {
    SDKManager::LogEvent(VOQPoint::FBshareSuccess);
    PlayerPrefsTools::SetData(DayKey(), 1);
    Playerinfo::Instance().AddDiamond(GameConfigs::ShareRewardDiamond);
    PlayDiamonds();
  }
  if (IsOpen()) OnClose();
}

void ShareView::InitView() {
  // All that the screen shows is fixed in its template.
}

void ShareView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(Child<Button>("GroupBackGround/btnInvite")->Clicked(), &ShareView::OnBtnInviteClick);
}

void ShareView::OnBtnInviteClick() {
  PlaySoundManager::PlayButtonSound();
  // A share can finish after the screen is gone. The handle then tests false and the callback does
  // nothing.
  FBMessage::Share([view = Handle<ShareView>(this)] {
    if (view) view->ShareCallBack();
  });
  SDKManager::LogEvent(VOQPoint::FBshare);
}

}  // namespace deepworks

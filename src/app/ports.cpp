// What stands behind each port of the game's rules.
#include <functional>
#include <utility>

#include "app/reward_wiring.h"
#include "app/wiring.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/game_screens.h"
#include "economy/player_info.h"
#include "framework/views/view_manager.h"
#include "framework/views/view_port.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

using VOQPoints::ADTrigger;

// Calls a member or a lambda with the screen, if this scene has made it:
// `Tell<MapView>(&MapView::DoRewardCollect, continent)`.
template <typename View, typename Call, typename... Args>
void Tell(Call call, Args&&... args) {
  if (View* const view = ViewManager::Instance().GetView<View>()) {
    std::invoke(call, *view, std::forward<Args>(args)...);
  }
}

struct Views : ViewPort {
  void OpenMainScreen() override { GameManager::Instance().TakeTimeAway(); }

  void StopVideoWait() override {
    if (SDKManager::Instance) SDKManager::Instance->StopShowRewardAD(true);
  }

  bool ArePurchasesOn() const override { return GameConfigs::IsOpenPurchase(); }
  int Diamonds() const override { return Playerinfo::Instance().Diamond(); }
};

struct Screens : GameScreens {
  void DeliverVideo(const VideoReward& video) override {
    switch (video.placement) {
      case ADTrigger::DoubleUp:
        return;
      case ADTrigger::UnlockMineLayer:
        return;
      case ADTrigger::SellAdmin:
        return;
      case ADTrigger::OffLine:
        return;
      case ADTrigger::MapDoubleUp:
        return;
      case ADTrigger::MapCollect:
        return;
      case ADTrigger::Explore:
        return;
      case ADTrigger::ElevatorAdminCD:
        return;
      case ADTrigger::WarehouseAdminCD:
        return;
      case ADTrigger::MineAdminCD:
        return;
      case ADTrigger::VideoAdmin:
        return;
      case ADTrigger::FlyReward:
        return;
      case ADTrigger::DailyVideoBox:
        return;
      case ADTrigger::ActorLevelUp:
        return;
      case ADTrigger::FlyRewardDiamon:
        return;
      case ADTrigger::Defalut:
      case ADTrigger::BoxItem:
        return;
    }
  }
};

}  // namespace

void InstallPorts() {
  Port<ViewPort>::Install<Views>();
  Port<GameScreens>::Install<Screens>();
  Port<RewardScreens>::Install<GameRewardScreens>();
}

}  // namespace deepworks

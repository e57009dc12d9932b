// What stands behind each port of the game's rules.
#include <functional>
#include <utility>

#include "app/reward_wiring.h"
#include "app/wiring.h"
#include "economy/game_configs.h"
#include "economy/game_screens.h"
#include "economy/player_info.h"
#include "framework/views/view_manager.h"
#include "framework/views/view_port.h"
#include "production/scene/group_elevator.h"
#include "production/scene/group_obs_item.h"
#include "production/scene/group_warehouse.h"
#include "production/scene/site_ports.h"
#include "screens/main/guide/guide_manager.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/main_view.h"
#include "screens/main/home/site_column.h"
#include "screens/main/map/map_view.h"
#include "screens/shop/daily/daily_box_view.h"
#include "screens/shop/offers/buy_diamond_view.h"
#include "screens/shop/rewards/double_view.h"
#include "screens/shop/rewards/fly_reward_view.h"
#include "screens/shop/rewards/offline_reward_view.h"
#include "screens/shop/storefront/shop_view.h"
#include "screens/upgrade/boosters/strengthen_item_view.h"
#include "screens/upgrade/expeditions/explore_view.h"
#include "screens/upgrade/level_up/level_up_view.h"
#include "screens/upgrade/managers/administrators_view.h"
#include "screens/upgrade/managers/group_sell_view.h"
#include "services/sdk_manager.h"
#include "services/store/purchase_screens.h"

namespace deepworks {
namespace {

using VOQPoints::ADTrigger;

// Calls a member or a lambda with the screen, if this scene has made it:
// `Tell<MapView>(&MapView::DoRewardCollect, continent)`.
template <typename View, typename Call, typename... Args>
void Tell(Call call, Args&&... args) {
  // A screen that is not there is skipped silently, so callers cannot tell whether the call
  // arrived. A lambda fits where the target is a part of the screen, since invoke hands it the
  // screen first.
  if (View* const view = ViewManager::Instance().GetView<View>()) {
    std::invoke(call, *view, std::forward<Args>(args)...);
  }
}

// Null while there is no main screen.
SiteColumn* Column() {
  // The column is looked up at every use and not stored, so nothing here goes on pointing into a
  // main screen that has gone.
  const MainView* const main = MainView::Current();
  return main ? &main->Column() : nullptr;
}

// Lets the production code reach the mine column of the main screen. Without that screen the
// lookups give null, which callers have to expect, and the refreshes do nothing.
struct Site : SiteHost {
  MineItem* GetMineItemByLayer(int layer) override {
    return Column() ? Column()->GetMineItemByLayer(layer) : nullptr;
  }
  GroupElevator* LiftPanel() override { return Column() ? Column()->groupElevator : nullptr; }

  void RefreshMineItem() override {
    if (Column()) Column()->RefreshMineItem();
  }
  void ShowObsEffect() override {
    if (Column()) Column()->ShowObsEffect();
  }
};

// Opens screens and answers questions about purchases and diamonds for code that knows only the
// port.
struct Views : ViewPort {
  void OpenMainScreen() override { ViewManager::Instance().OpenView<MainView>(); }

  void StopVideoWait() override {
    // GameApp makes the SDK manager when the first scene is created, so a call before that finds
    // none.
    if (SDKManager::Instance) SDKManager::Instance->StopShowRewardAD(true);
  }

  bool ArePurchasesOn() const override { return GameConfigs::IsOpenPurchase(); }
  int Diamonds() const override { return Playerinfo::Instance().Diamond(); }
  void OfferDiamondPack(int pack) override {
    ViewManager::Instance().OpenView<BuyDiamondView>(pack);
  }
};

// These calls change a screen that exists already; none of them opens one, so a gift that changes
// while its screen is absent is not shown by them.
struct Purchases : PurchaseScreens {
  void CheckDiamondGift() override { Tell<MainView>(&MainView::ServerTimeByDiamond); }
  void HideNewUserGift() override {
    Tell<MainView>([](auto& view) { view.Buttons().ShowSideButton("btnNewUserGift", false); });
  }
  void RefreshShopGifts() override { Tell<ShopView>(&ShopView::RefreshGift); }
};

// Passes the rules' requests on to the screens that carry them out. Like the purchase calls, they
// do nothing when the screen is absent.
struct Screens : GameScreens {
  void CheckOfflineReward() override { Tell<MainView>(&MainView::CheckOfflineReward); }
  void StopWork() override { Tell<MainView>(&MainView::StopWork); }

  void DeliverVideo(const VideoReward& video) override {
    // The placement decides who hands out the reward. If that screen or the column is absent,
    // DoReward is not called and nothing is kept here for later. There is no default label, so a
    // new placement delivers nothing until it has a case, and a compiler that checks switches over
    // enums can point it out.
    switch (video.placement) {
      case ADTrigger::DoubleUp:
        // Tell returns nothing, so the call and the end of the case fit in one statement.
        return Tell<DoubleView>(&DoubleView::DoReward);
      case ADTrigger::UnlockMineLayer:
        if (Column()) Column()->groupObs->DoReward();
        return;
      case ADTrigger::SellAdmin:
        return Tell<AdministratorsView>([](auto& view) { view.groupSell->DoReward(); });
      case ADTrigger::OffLine:
        return Tell<OffLineRewardView>(&OffLineRewardView::DoReward);
      case ADTrigger::MapDoubleUp:
        return Tell<MapView>(&MapView::DoRewardUpAll);
      case ADTrigger::MapCollect:
        // This placement must come with an argument: value() throws std::bad_optional_access on an
        // empty one, even when there is no map screen, because it is evaluated before Tell looks
        // for the view.
        return Tell<MapView>(&MapView::DoRewardCollect, video.argument.value());
      case ADTrigger::Explore:
        return Tell<ExploreView>(&ExploreView::DoReward);
      case ADTrigger::ElevatorAdminCD:
        if (Column()) Column()->groupElevator->DoReward(ActorType::ElevatorWorker);
        return;
      case ADTrigger::WarehouseAdminCD:
        if (Column()) Column()->groupWarehouse->DoReward(ActorType::WarehouseWorker);
        return;
      case ADTrigger::MineAdminCD:
        // Here the argument is read only after a column is found, so an empty one throws only
        // then.
        if (Column()) Column()->MineADReward(video.argument.value());
        return;
      case ADTrigger::VideoAdmin:
        return Tell<AdministratorsView>(&AdministratorsView::DoReward);
      case ADTrigger::FlyReward:
        // The flag tells the two fly rewards apart: false here, true for FlyRewardDiamon.
        return Tell<FlyRewardView>(&FlyRewardView::DoReward, false);
      case ADTrigger::DailyVideoBox:
        return Tell<DailyBoxView>(&DailyBoxView::DoReward);
      case ADTrigger::ActorLevelUp:
        return Tell<LevelUpView>(&LevelUpView::DoReward);
      case ADTrigger::FlyRewardDiamon:
        return Tell<FlyRewardView>(&FlyRewardView::DoReward, true);
      // These placements are accepted and deliver nothing.
      case ADTrigger::Defalut:
      case ADTrigger::BoxItem:
        return;
    }
  }
};

// The screens take the actor and the layer as separate arguments, in that order, so the workplace
// is taken apart here.
struct SiteButtons : SiteScreens {
  void OpenLevelUp(Workplace place) override {
    ViewManager::Instance().OpenView<LevelUpView>(place.actor, place.layer);
  }
  void OpenManagers(Workplace place) override {
    ViewManager::Instance().OpenView<AdministratorsView>(place.actor, place.layer);
  }
  void OpenBoosters() override { ViewManager::Instance().OpenView<StrengthenItemView>(); }
};

}  // namespace

// Application calls this before it loads the first scene, so the ports are filled by the time that
// scene's components are created. A new port needs a line here as well as a type that implements
// it.
void InstallPorts() {
  Port<GuidePort>::Install<SceneGuide>();
  Port<ViewPort>::Install<Views>();
  Port<SiteHost>::Install<Site>();
  Port<GameScreens>::Install<Screens>();
  Port<SiteScreens>::Install<SiteButtons>();
  Port<PurchaseScreens>::Install<Purchases>();
  Port<RewardScreens>::Install<GameRewardScreens>();
}

}  // namespace deepworks

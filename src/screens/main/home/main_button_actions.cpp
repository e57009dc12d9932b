// Where each button of the main screen leads.
#include <string_view>

#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/play_sound_manager.h"
#include "framework/views/load_mask.h"
#include "framework/views/view_manager.h"
#include "screens/main/home/day_checks.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/main_view.h"
#include "screens/main/map/map_view.h"
#include "screens/main/overview/mine_over_view.h"
#include "screens/main/overview/multiple_info_view.h"
#include "screens/main/settings/setting_view.h"
#include "screens/main/settings/share_view.h"
#include "screens/shop/chests/open_box_view.h"
#include "screens/shop/daily/daily_box_view.h"
#include "screens/shop/daily/daily_diamond_view.h"
#include "screens/shop/offers/gift_info_view.h"
#include "screens/shop/rewards/double_view.h"
#include "screens/shop/storefront/shop_view.h"
#include "screens/upgrade/boosters/strengthen_item_view.h"
#include "screens/upgrade/expeditions/explore_view.h"
#include "screens/upgrade/prestige/restart_game_view.h"
#include "services/ridor_sdk_util.h"
#include "services/store/offers.h"

namespace deepworks {
namespace {

// What the gold "+" gives. The template hides that button from players.
constexpr double kTestersGold = 1e100;

void OnBtnAddDiamondClick() { ViewManager::Instance().OpenView<ShopView>(); }

void OnBtnAddGoldClick() { Playerinfo::Instance().AddGold(kTestersGold); }

// The work is handed to LoadMask as one callback, so the guide step is started after the shop has
// been opened, whenever the mask runs it.
void OnBtnShopClick() {
  LoadMask::Load([] {
    ViewManager::Instance().OpenView<ShopView>();
    Guides().StartGuide(Guide::kBuyBooster, false);
  });
}

// The map has a sound of its own, which comes on top of the click sound that WireButtons plays for
// every button in the table.
void OnBtnMapClick() {
  LoadMask::Load([] {
    PlaySoundManager::Play(sound::kMapButton);
    ViewManager::Instance().OpenView<MapView>();
    // All four steps are asked for at each press, in this order. No check is made here of which
    // one is due, so that is left to StartGuide.
    for (const Guide step : {Guide::kOpenChest, Guide::kSelectRoleCard, Guide::kStartExpedition,
                             Guide::kCollectExpedition}) {
      Guides().StartGuide(step, false);
    }
  });
}

void OnBtnMineOverViewClick() { ViewManager::Instance().OpenView<MineOverView>(); }

// Closes the step that MainView starts when the layer of the daily rewards is first opened.
void OnBtnDoubleClick() {
  ViewManager::Instance().OpenView<DoubleView>();
  Guides().CloseGuide(Guide::kDoubleIncome, true);
  RidorSdkUtil::LogOnce("New_22");
}

// The booster guide has two halves: buying is started from the shop button, and using from here.
void OnBtnPropClick() {
  ViewManager::Instance().OpenView<StrengthenItemView>();
  Guides().StartGuide(Guide::kUseBooster, false);
}

// Passing true lets the calendar open for a day that is counted already, provided its reward is
// still unclaimed. The view opens only once the time request has been dealt with, and the same
// answer may open the daily bonus as well. If the service replies with an error page, the press
// shows nothing.
void OnBtnDailyRewardClick() { MainView::Current()->Days().GetServerTime(true); }

void OnBtnBoxClick() { ViewManager::Instance().OpenView<OpenBoxView>(); }

// Serves two buttons, the badge with the reset count and the prompt in the side group. The flag
// tells the view that it was opened from the main screen.
void OnBtnResetGameClick() {
  ViewManager::Instance().OpenView<RestartGameView>(GameTools::NowMineId(), /*isMainClick=*/true);
}

void OnBtnNewUserGiftClick() {
  ViewManager::Instance().OpenView<GiftInfoView>(offer::kLimitedTimeGift);
}

// The day is the one that GetServerTimeByDiamond stored before it showed this button. Before that
// check has answered, NowDay() is an empty string.
void OnBtnDiamondGiftClick() {
  ViewManager::Instance().OpenView<DailyDiamondView>(MainView::Current()->Days().NowDay(),
                                                     DailyDiamondView::DiamondType::DiamondGift);
}

void OnBtnSettingClick() { ViewManager::Instance().OpenView<SettingView>(); }

void OnBtnExploreClick() {
  ViewManager::Instance().OpenView<ExploreView>();
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_8);
}

// Four entries of the table lead here: the info button and the icon, in the group of the gold and
// in that of the idle gold.
void OnBtnMultipleInfoClick() { ViewManager::Instance().OpenView<MultipleInfoView>(); }

void OnBtnBoxRewardClick() { ViewManager::Instance().OpenView<DailyBoxView>(); }

void OnBtnFbShareClick() { ViewManager::Instance().OpenView<ShareView>(); }

// A plain function pointer is enough, because the handlers take no arguments and reach what they
// need through singletons and MainView::Current(). It also lets the whole table be a compile-time
// constant.
struct ButtonAction {
  std::string_view path;
  void (*action)();
};

// Paths start at the node that MainButtons sits on, which is the root of the main view. Two
// buttons may share a name, such as btnAdd, so the full path is what tells them apart. Listing a
// button here only wires it; whether it is visible is decided by the rules of MainButtons and
// DayChecks.
constexpr ButtonAction kButtons[] = {
    {"GroupTop/GroupDiamond/btnAdd", OnBtnAddDiamondClick},
    {"GroupTop/GroupGold/btnAdd", OnBtnAddGoldClick},
    {"GroupTop/GroupGold/GroupMultiple/btnInfo", OnBtnMultipleInfoClick},
    {"GroupTop/GroupGold/GroupMultiple/picIcon", OnBtnMultipleInfoClick},
    {"GroupTop/GroupIdleGold/GroupMultiple/btnInfo", OnBtnMultipleInfoClick},
    {"GroupTop/GroupIdleGold/GroupMultiple/picIcon", OnBtnMultipleInfoClick},
    {"GroupTop/btnSetting", OnBtnSettingClick},
    {"GroupTop/btnFbShare", OnBtnFbShareClick},
    {"GroupBottom/Left/btnShop", OnBtnShopClick},
    {"GroupBottom/Left/btnProp", OnBtnPropClick},
    {"GroupBottom/btnDouble", OnBtnDoubleClick},
    {"GroupBottom/Right/btnMineOverView", OnBtnMineOverViewClick},
    {"GroupBottom/Right/btnMap", OnBtnMapClick},
    {"GroupButton/btnMineReset", OnBtnResetGameClick},
    {"GroupButton/Side/btnReset", OnBtnResetGameClick},
    {"GroupButton/Side/btnDailyReward", OnBtnDailyRewardClick},
    {"GroupButton/Side/btnBox", OnBtnBoxClick},
    {"GroupButton/Side/btnBoxReward", OnBtnBoxRewardClick},
    {"GroupButton/Side/btnNewUserGift", OnBtnNewUserGiftClick},
    {"GroupButton/Side/btnDiamondGift", OnBtnDiamondGiftClick},
    {"GroupButton/Side/btnExplore", OnBtnExploreClick},
};

}  // namespace

void MainButtons::WireButtons() {
  // The found button is used without a check, so an entry needs a node with a Button at its path
  // in the template.
  for (const ButtonAction& button : kButtons) {
    // The action is copied into the lambda, which therefore does not depend on the loop's
    // reference. The sound comes first, before the action can open another view.
    Listen(Child<Button>(button.path)->Clicked(), [action = button.action] {
      PlaySoundManager::PlayButtonSound();
      action();
    });
  }
}

}  // namespace deepworks

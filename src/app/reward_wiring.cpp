/*
 * Forwards reward events to the screens: windows, coins and diamonds go to shared functions, while
 * the two calls for ExploreView reach it only if it exists and are otherwise dropped.
 */
#include "app/reward_wiring.h"

#include "framework/views/view_manager.h"
#include "screens/common/rewards.h"
#include "screens/upgrade/expeditions/explore_view.h"

namespace deepworks {

void GameRewardScreens::ShowWindow(const WindowInfo& info, std::function<void()> on_close) {
  ShowReward(info, std::move(on_close));
}

void GameRewardScreens::ShowMoney(CurrencyType currency, std::optional<double> amount) {
  // An absent amount counts as 0 coins, diamonds play without one, and other currencies show
  // nothing.
  if (currency == CurrencyType::Gold) PlayCoins(amount.value_or(0));
  if (currency == CurrencyType::Diamond) PlayDiamonds();
}

void GameRewardScreens::ShowExploreReward(const ExploreData& collected) {
  if (auto* view = ViewManager::Instance().GetView<ExploreView>()) view->ShowReward(collected);
}

void GameRewardScreens::RefreshExploreView() {
  if (auto* view = ViewManager::Instance().GetView<ExploreView>()) view->RefreshView();
}

}  // namespace deepworks

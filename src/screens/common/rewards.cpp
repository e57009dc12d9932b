/*
 * Fills a WindowInfo and opens the pop-up or the flying-money overlay through the ViewManager.
 */
#include "screens/common/rewards.h"

#include "framework/views/view_manager.h"
#include "screens/shop/rewards/money_animation_view.h"
#include "screens/shop/rewards/window_box_view.h"

namespace deepworks {

void ShowReward(const WindowInfo& info, std::function<void()> on_close) {
  ViewManager::Instance().OpenView<WindownBoxView>(info).SetCloseCallBack(std::move(on_close));
}

WindowInfo PictureReward(std::string picture, std::string title, std::string description) {
  // Builds on IconReward with no icon, since the big picture is found by name instead.
  WindowInfo info = IconReward(nullptr, std::move(title), std::move(description));
  info.isBigIcon = true;
  info.iconName = std::move(picture);
  return info;
}

WindowInfo IconReward(AssetRef<Sprite> icon, std::string title, std::string description) {
  WindowInfo info;
  info.icon = std::move(icon);
  info.titleName = std::move(title);
  // Must be read before the next line moves the description away, after which its content can't be
  // relied on.
  info.isDes = !description.empty();
  info.desInfo = std::move(description);
  return info;
}

void PlayCoins(double amount) {
  ViewManager::Instance().OpenView<MoneyAnimationView>(CurrencyType::Gold, amount);
}

void PlayDiamonds() { ViewManager::Instance().OpenView<MoneyAnimationView>(CurrencyType::Diamond); }

}  // namespace deepworks

#include "app/reward_wiring.h"

#include "screens/common/rewards.h"

namespace deepworks {

void GameRewardScreens::ShowWindow(const WindowInfo& info, std::function<void()> on_close) {
  ShowReward(info, std::move(on_close));
}

void GameRewardScreens::ShowMoney(CurrencyType currency, std::optional<double> amount) {
  if (currency == CurrencyType::Gold) PlayCoins(amount.value_or(0));
  if (currency == CurrencyType::Diamond) PlayDiamonds();
}

}  // namespace deepworks

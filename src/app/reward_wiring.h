// Shows the player record's rewards on the game's screens.
#pragma once

#include "economy/reward_screens.h"

namespace deepworks {

class GameRewardScreens : public RewardScreens {
 public:
  void ShowWindow(const WindowInfo& info, std::function<void()> on_close) override;
  void ShowMoney(CurrencyType currency, std::optional<double> amount) override;
  void ShowExploreReward(const ExploreData& collected) override;
  void RefreshExploreView() override;
};

}  // namespace deepworks

// How the player record reaches the screens that show its rewards.
#pragma once

#include <functional>
#include <optional>

#include "data/types.h"
#include "economy/window_info.h"
#include "framework/port.h"

namespace deepworks {

class ExploreData;

// A port (framework/port.h). By itself it shows nothing.
struct RewardScreens {
  virtual ~RewardScreens() = default;

  // Opens the reward pop-up. `on_close`, which may be empty, runs once when it is gone. It is
  // taken by value, since the screen behind the port keeps it.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void ShowWindow(const WindowInfo& /*info*/, std::function<void()> on_close) {
    if (on_close) on_close();
  }
  // Plays the money animation. Only gold has an amount.
  virtual void ShowMoney(CurrencyType /*currency*/, std::optional<double> /*amount*/) {}
  // Shows what an expedition brought. The offer is gone after the call.
  virtual void ShowExploreReward(const ExploreData& /*collected*/) {}
  virtual void RefreshExploreView() {}
};

}  // namespace deepworks

// Plays a gain of gold or diamonds above every screen, half a second after it is asked for. It is
// opened with a CurrencyType and, for gold, perhaps the amount, and is never closed.
#pragma once

#include <string_view>
#include <vector>

#include "data/types.h"
#include "framework/views/view_base.h"

namespace deepworks {

class MoneyAnimationView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  bool IsMoneyAnimation() const override { return true; }
  // Whether coins of gold were asked for and are still waiting to fly. The view stays open once it
  // has played, so being open says nothing of a flight.
  bool GoldComing() const { return coming_ == CurrencyType::Gold && yieldOpen_.IsRunning(); }

 private:
  // It has no children to find and nothing to listen to.
  void InitView() override {}
  void RegisterEvent() override {}
  // It never closes, so it could never give the gestures back.
  bool KeepsMapGesture() const override { return true; }
  bool KeepsResearchGesture() const override { return true; }

  Routine PlayAfterDelay(CurrencyType currency, double amount);
  void PlayGold(double amount);
  // Starts the first effect of the list that has ended, or else a new one.
  Node& StartEffect(std::vector<Node*>& effects, std::string_view name);

  std::vector<Node*> listMoney_;
  std::vector<Node*> listSuperCash_;
  RoutineHandle yieldOpen_;
  CurrencyType coming_ = CurrencyType::Gold;
};

}  // namespace deepworks

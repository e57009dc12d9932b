// The screen of the current site and the home of the game. It is opened once for each load of the
// game scene and never closed. Its parts do the work; it opens them in order, and is what the rest
// of the game calls.
#pragma once

#include "framework/views/view_base.h"

namespace deepworks {

class DayChecks;
class FlyingReward;
class MainButtons;
class SiteColumn;
class TopBar;

class MainView : public ViewBase {
 public:
  // Null while the game loads or is being torn down.
  static MainView* Current();

  void OnOpen(const ViewArgs& values) override;
  bool IsMainScreen() const override { return true; }

  // The rows and panels of the site.
  SiteColumn& Column() const { return *column_; }
  MainButtons& Buttons() const { return *buttons_; }
  DayChecks& Days() const { return *day_checks_; }

  // Pays for the time away from the site, as the screen opens and at a resume.
  void CheckOfflineReward();
  void StopWork();
  // Starts the count towards the next flying reward again.
  void RewardTwnEnd();
  // Finds out whether today's share of the diamond gift is due.
  void ServerTimeByDiamond();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnSaveData_Bool(const std::string& key);
  void OnLayerFlag(int layer);

  TopBar* top_bar_ = nullptr;
  SiteColumn* column_ = nullptr;
  MainButtons* buttons_ = nullptr;
  FlyingReward* flying_reward_ = nullptr;
  DayChecks* day_checks_ = nullptr;
};

}  // namespace deepworks

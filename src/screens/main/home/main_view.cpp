/*
 * Opens the parts of the main screen in a fixed order and passes progress events and outside calls
 * on to them. InitView finds the parts and OnOpen uses them from its second line, so InitView has
 * to come first. While the screen is open, a saved flag arrives in OnSaveData_Bool, which reveals
 * buttons and lets OnLayerFlag start what a newly opened layer brings.
 */
#include "screens/main/home/main_view.h"

#include "framework/guide.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/view_manager.h"
#include "framework/widgets/camera_anchor.h"
#include "screens/main/home/day_checks.h"
#include "screens/main/home/flying_reward.h"
#include "screens/main/home/layer_flags.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/notice_view.h"
#include "screens/main/home/offline_income.h"
#include "screens/main/home/site_column.h"
#include "screens/main/home/top_bar.h"

namespace deepworks {

MainView* MainView::Current() { return ViewManager::Instance().GetView<MainView>(); }

void MainView::OnOpen(const ViewArgs& values) {
  CameraAnchor::Init();
  column_->InitScene();
  ViewBase::OnOpen(values);
  // An offer that is still there was cut off by a quit or a reload.
  PayOfflineOffer();
  // Comes after the old offer is settled, so that income from this absence is not mixed with it.
  // Both come before the refreshes below, which then read a balance that includes what was paid
  // directly.
  CheckOfflineReward();
  top_bar_->Refresh();
  column_->RefreshMineItem();
  column_->CheckRefreshMines();
  column_->CheckBtnDownAndUp();
  buttons_->Refresh();
  day_checks_->Start();
  NoticeView::TellOfSetAsideGame();

  Guides().StartGuide(Guide::kOpenFirstLayer, false);
  // OnLayerFlag runs only as a flag is saved, so a card guide that was not played by the time the
  // game was closed is taken up again here.
  if (HasOpenedLayer(layer_flag::kChests) && !Guides().CheckGuidePlay(Guide::kSelectRoleCard)) {
    Guides().StartGuide(Guide::kSelectRoleCard, false);
  }
}

void MainView::CheckOfflineReward() { PayOfflineIncome(); }

void MainView::StopWork() { column_->StopWork(); }

void MainView::RewardTwnEnd() { flying_reward_->RewardTwnEnd(); }

void MainView::ServerTimeByDiamond() { day_checks_->GetServerTimeByDiamond(); }

void MainView::InitView() {
  top_bar_ = Child<TopBar>("GroupTop");
  column_ = Child<SiteColumn>("Scroll View");
  // An empty path stands for the view's own node, which carries both MainButtons and DayChecks.
  buttons_ = Child<MainButtons>("");
  flying_reward_ = Child<FlyingReward>("GroupButton");
  day_checks_ = Child<DayChecks>("");
}

void MainView::RegisterEvent() {
  Listen(EventNameList::OnSaveData_Bool, &MainView::OnSaveData_Bool);
}

void MainView::OnSaveData_Bool(const std::string& key) {
  // A prestige writes the site's flags too, to clear them.
  if (!PlayerPrefsTools::GetBool(key)) return;
  // Buttons are revealed before any guide is started. Saving the flag of layer 3, for instance,
  // first activates btnDouble and then starts the guide for double income.
  buttons_->RevealByFlags();
  if (key == GuideGameState::IsMinerLevelTen()) column_->RefreshMineItem();
  for (const int layer : layer_flag::kAll) {
    if (key == GuideGameState::GetOpenMinerLayerKey(layer)) OnLayerFlag(layer);
  }
}

// Every layer in kAll has a case here, and a number without one does nothing. A layer added to
// kAll needs its own case to have an effect beyond RevealByFlags.
void MainView::OnLayerFlag(int layer) {
  switch (layer) {
    case layer_flag::kShop:
      Guides().StartGuide(Guide::kBuyBooster, true);
      break;
    case layer_flag::kDailyRewards:
      Guides().StartGuide(Guide::kDoubleIncome, false);
      buttons_->RevealDailyRewards();
      break;
    case layer_flag::kMap:
      PlayerPrefsTools::SetOnce(PlayerPrefsTools::IsShowRatePanel);
      break;
    case layer_flag::kExpeditions:
      Guides().StartGuide(Guide::kStartExpedition, true);
      break;
    case layer_flag::kChests:
      Guides().StartGuide(Guide::kOpenChest, true);
      break;
  }
}

}  // namespace deepworks

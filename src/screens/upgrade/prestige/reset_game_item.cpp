/*
 * Fills one row of the prestige list from a site's record and the player's reset count for it. The
 * count picks the step whose multiple is shown, while the gold figure comes from NumericalFormula
 * with the multiple included. A click opens RestartGameView for the same site, so RefreshItem must
 * have run before the button is used.
 */
#include "screens/upgrade/prestige/reset_game_item.h"

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "screens/common/price_label.h"
#include "screens/upgrade/prestige/restart_game_view.h"

namespace deepworks {

void ResetGameItem::RefreshItem(const MineDataItem& site) {
  data_ = &site;
  const int id = site.Data.ID;
  const int count = Playerinfo::Instance().GetResetGameCount(id);
  // Null when the table has no step for this count; the multiple then reads as 1.
  const auto* const step = GetDataModule<ResetGameDataModule>()->GetDataByCount(id, count);
  picIcon_->SetSprite(ResourceManager::LoadTextureByMine(GameConfigs::MineIcon, id));
  lblName_->SetText(LanguageManager::ToString(site.Data.Name));
  // A whole number, shortened as gold is once it is past 999; the "x" goes with the count.
  lblMultiple_->SetText(GameTools::GoldToString(step ? step->Data.ResetMultiple : 1));
  lblResetCount_->SetText(std::to_string(count) + "x");
  ShowGoldIcon(*picGoldIcon_, site.MainlandId);
  lblScendGold_->SetText(
      GameTools::GoldToString(NumericalFormula::GetScendGoldByMine(id, /*is_add_multiple=*/true)));
}

void ResetGameItem::InitView() {
  picIcon_ = Child<Image>("picIconBg/picIcon");
  lblName_ = Child<Label>("lblName");
  lblMultiple_ = Child<Label>("Group1/lblValue");
  picGoldIcon_ = Child<Image>("Group2/picIcon");
  lblScendGold_ = Child<Label>("Group2/lblValue");
  lblResetCount_ = Child<Label>("Group3/picIcon/lblValue");
  btnResetGold_ = Child<Button>("Group3/btnResetGame");
}

void ResetGameItem::RegisterEvent() {
  Listen(btnResetGold_->Clicked(), &ResetGameItem::OnBtnResetGameClick);
}

void ResetGameItem::OnBtnResetGameClick() {
  PlaySoundManager::PlayButtonSound();
  // Passing false tells the view that the main screen did not ask for it, so closing it leaves
  // that screen's reset button alone.
  ViewManager::Instance().OpenView<RestartGameView>(data_->Data.ID, /*isMainClick=*/false);
}

}  // namespace deepworks

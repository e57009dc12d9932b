/*
 * Shows what the next prestige of a site costs and gives, and carries it out. OnOpen looks up the
 * present step and the one after it; a non-null nextData_ means that there is something to buy.
 * While it is set, gold changes refresh the price through CanPay, and the click checks CanPay once
 * more. Paying clears nextData_, records gold, diamonds and count, and leaves the reset of the
 * site to the callback given to the reward pop-up.
 */
#include "screens/upgrade/prestige/restart_game_view.h"

#include <fmt/core.h>

#include <utility>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"
#include "screens/common/price_label.h"
#include "screens/common/rewards.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/main_view.h"
#include "services/analytics/milestones.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

std::string NameOf(int mine_id) {
  return LanguageManager::ToString(GameTools::GetMineByID(mine_id)->Data.Name);
}

// Expects the count after the purchase: a first prestige of site 4 is logged as 4_1.
void Report(int mine_id, int count) {
  SDKManager::LogAdjust(AJPoint::reset);
  SDKManager::LogEvent(VOQPoint::resetnum, fmt::format("{}_{}", mine_id, count));
  SDKManager::LogQuest(count, QuestStatus::START, QuestType::MAIN, VOQPoint::resetnum,
                       std::to_string(mine_id));
  milestone::kPrestigeInADay.ReachThen(milestone::kPrestigeInThreeDays);
}

}  // namespace

void RestartGameView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::OnGoldChange, &RestartGameView::OnGoldChange);
  mineID_ = values.Get<int>(0);
  isMainClick_ = values.Get<bool>(1);

  const auto& steps = *GetDataModule<ResetGameDataModule>();
  resetCount_ = Playerinfo::Instance().GetResetGameCount(mineID_);
  data_ = steps.GetDataByCount(mineID_, resetCount_);
  // With 2 resets done, data_ is the step for 2 and nextData_ the one for 3. Without a present
  // step there is no next one either, so ShowOffer can read both once nextData_ is set.
  nextData_ = data_ ? steps.GetDataByCount(mineID_, resetCount_ + 1) : nullptr;

  lblTitle_->SetText(LanguageManager::Fill(text::kPrestigeSuffix, NameOf(mineID_)));
  objResstartInfo_->SetActive(nextData_ != nullptr);
  btnRestartGame_->Owner().SetActive(nextData_ != nullptr);
  objNone_->SetActive(nextData_ == nullptr);
  if (nextData_) ShowOffer();
}

void RestartGameView::OnClose() {
  ViewBase::OnClose();
  const MainView* const main = MainView::Current();
  // The side button is hidden if the main screen opened this view. Current can return null, hence
  // the second test.
  if (isMainClick_ && main) main->Buttons().ShowSideButton("btnReset", false);
}

void RestartGameView::InitView() {
  const Node& dialog = Child("GroupBackGround");
  objResstartInfo_ = &dialog.At("GroupInfo");
  objNone_ = &dialog.At("objNone");
  lblTitle_ = &dialog.At<Label>("lblTitle");
  lblName_ = &dialog.At<Label>("GroupInfo/lblName");
  picSite_ = &dialog.At<Image>("GroupInfo/picSite");
  lblNowMultiple_ = &dialog.At<Label>("GroupInfo/picBG/GroupNow/lblMultiple");
  lblNextMultiple_ = &dialog.At<Label>("GroupInfo/picBG/GroupNext/lblMultiple");
  lblDiamond_ = &dialog.At<Label>("GroupInfo/picBG/GroupNext/picDiamond/lblDiamond");
  btnRestartGame_ = &dialog.At<Button>("btnRestartGame");
  lblGoldValue_ = &dialog.At<Label>("btnRestartGame/lblGoldValue");
  // Built after the labels above, because the first three icons are found through the labels'
  // nodes.
  goldIcons_ = {&lblNowMultiple_->Owner().At<Image>("picIcon"),
                &lblNextMultiple_->Owner().At<Image>("picIcon"),
                &lblGoldValue_->Owner().At<Image>("picGoldValue"),
                &dialog.At<Image>("GroupInfo/GroupBottom/picGoldIcon")};
  btnClose_ = Child<Button>("picMask");
}

void RestartGameView::RegisterEvent() {
  Listen(btnClose_->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(btnRestartGame_->Clicked(), &RestartGameView::OnBtnRestartClick);
}

void RestartGameView::ShowOffer() {
  lblName_->SetText(LanguageManager::Fill(text::kPrestigeSite, NameOf(mineID_)));
  picSite_->SetSprite(ResourceManager::LoadTextureByMine(GameConfigs::MineIcon, mineID_));
  lblNowMultiple_->SetText(GameTools::MultipleToString(data_->Data.ResetMultiple));
  lblNextMultiple_->SetText(GameTools::MultipleToString(nextData_->Data.ResetMultiple));
  lblDiamond_->SetText(std::to_string(nextData_->Data.RewardDiamond));
  lblGoldValue_->SetText(GameTools::GoldToString(nextData_->ResetSpend()));
  // Gold is held per mainland, so the icons follow the mainland of the site.
  for (Image* icon : goldIcons_) ShowGoldIcon(*icon, GameTools::MainlandIdOfMine(mineID_));
  OnGoldChange();
}

bool RestartGameView::CanPay() const {
  const int mainland_id = GameTools::MainlandIdOfMine(mineID_);
  // Compares with the gold of the site's own mainland, and having exactly the price is enough.
  return nextData_ &&
         Playerinfo::Instance().GetGoldByMainID(mainland_id) >= nextData_->ResetSpend();
}

void RestartGameView::OnGoldChange() {
  // nextData_ is null after the purchase, so a gold event raised by the payment changes nothing
  // here.
  if (nextData_) ShowAffordable(*lblGoldValue_, CanPay(), btnRestartGame_);
}

// The pop-up owes the reset from the same frame on, so no saved game holds the payment without it.
void RestartGameView::OnBtnRestartClick() {
  if (!CanPay()) return;
  // Clearing nextData_ first makes a second click fail CanPay, so one offer is paid for once. The
  // step still refers to the table's record, which the exchange does not touch.
  const ResetGameDataItem& step = *std::exchange(nextData_, nullptr);
  const int mainland_id = GameTools::MainlandIdOfMine(mineID_);
  Playerinfo& player = Playerinfo::Instance();
  player.SetGoldByMainID(mainland_id, player.GetGoldByMainID(mainland_id) - step.ResetSpend());
  player.AddDiamond(step.Data.RewardDiamond);
  player.SetResetGameCount(mineID_, resetCount_ + 1);

  PlayDiamonds();
  Report(mineID_, resetCount_ + 1);
  // The callback holds a copy of the site's id and not the view, which may be closed by the time
  // it runs.
  ShowReward(PictureReward(picture::kPrestige, LanguageManager::ToString(text::kPrestigeDone)),
             [mine_id = mineID_] { GameManager::Instance().ResetGame(mine_id); });
}

}  // namespace deepworks

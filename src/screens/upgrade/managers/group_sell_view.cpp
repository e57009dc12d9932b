/*
 * Shows one idle manager with the sale price and sells them, either for half at once or in full
 * through DoReward. Both routes end in Sell, which removes the manager from the actor and closes
 * the panel. OnClose raises OnInitAdminData after a sale, so that the manager screen rebuilds its
 * lists; closing without a sale raises nothing.
 */
#include "screens/upgrade/managers/group_sell_view.h"

#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/play_sound_manager.h"
#include "production/actors/actor.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {

void GroupSellView::OnOpen(Administrators& data) {
  Owner().SetActive(true);
  data_ = &data;
  isSell_ = false;
  card_.Show(*data.AdministratorsTemp());
  lblSkillTime_->SetText(SkillTimeText(data.AdministratorsTemp()->SkillTime()));
  lblGoldValue_->SetText(GameTools::GoldToString(data.SellPrice()));
}

void GroupSellView::OnClose() {
  Owner().SetActive(false);
  if (isSell_) Raise(EventNameList::OnInitAdminData);
}

void GroupSellView::DoReward() {
  // With no video outstanding, or its manager already sold here, video_for_ is null and nothing
  // happens.
  if (video_for_) Sell(*video_for_, false);
}

void GroupSellView::InitView() {
  const Node& item = Child("picBg/AdministratorsItem");
  card_ = {
      .picIcon = &item.At<Image>("picIconBg/picIcon"),
      .lblName = &item.At<Label>("lblName"),
      .lblLevel = &item.At<Label>("lblLevel"),
      .picSkillIcon = &item.At<Image>("picSkillBg/picSkillIcon"),
      .lblSkillValue = &item.At<Label>("GroupInfo/lblSKillValue"),
  };
  lblSkillTime_ = &item.At<Label>("GroupInfo/lblSkillTime");
  lblGoldValue_ = Child<Label>("picBg/GroupGold/lblGoldValue");
  btnAllSell_ = Child<Button>("picBg/GroupButton/btnAllSell");
}

void GroupSellView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &GroupSellView::OnBtnCloseClick);
  Listen(Child<Button>("picBg/GroupButton/btnHalfSell")->Clicked(),
         &GroupSellView::OnBtnHalfSellClick);
  Listen(btnAllSell_->Clicked(), &GroupSellView::OnBtnAllSellClick);
}

void GroupSellView::Sell(const Administrators& manager, bool is_half) {
  // Cleared before the removal, so a video that pays out later does not sell the same manager
  // again through an old pointer. If the video was for somebody else, that request stays.
  if (video_for_ == &manager) video_for_ = nullptr;
  // Has to be set before OnClose, which reads it to decide on the rebuild.
  isSell_ = true;
  Actor& actor = *GameTools::GetNowActor(manager.AdministratorsTemp()->ActorType);
  actor.RemoveAdministrators(&manager, is_half);
  OnClose();
}

void GroupSellView::OnBtnCloseClick() {
  PlaySoundManager::PlayButtonSound();
  OnClose();
}

void GroupSellView::OnBtnHalfSellClick() {
  PlaySoundManager::PlayButtonSound();
  Sell(*data_, true);
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_11);
}

void GroupSellView::OnBtnAllSellClick() {
  PlaySoundManager::PlayButtonSound();
  video_for_ = data_;
  SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::SellAdmin, *btnAllSell_);
}

}  // namespace deepworks

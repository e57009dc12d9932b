#include "screens/upgrade/managers/administrators_item.h"

#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "generated/text_ids.h"
#include "production/actors/actor.h"
#include "screens/upgrade/managers/administrators_view.h"
#include "services/ridor_sdk_util.h"

namespace deepworks {

void AdministratorsItem::RefreshItem(Administrators& data, int index) {
  data_ = &data;
  index_ = index;
  RefreshInfo();
  const AdministratorsDataItem& row = *data.AdministratorsTemp();
  card_.Show(row);
  card_.lblLevel->SetColor(GameConfigs::DicAdminLevelColor[row.AdminLevel]);
  btnSell_->Owner().SetActive(!data.IsWork());
  lblWorkState_->SetText(
      LanguageManager::ToString(data.IsWork() ? text::kManagerUnassign : text::kManagerAssign));
}

void AdministratorsItem::RefreshInfo() {
  const AdministratorsDataItem& row = *data_->AdministratorsTemp();
  const int running = data_->SkillTime();
  const int resting = data_->SkillCD();
  sldTime_->Owner().SetActive(data_->IsUseSkill());
  sldTime_->SetValue(static_cast<double>(running) / row.SkillTime());
  sldCD_->Owner().SetActive(data_->IsCD());
  sldCD_->SetValue(static_cast<double>(resting) / row.SkillCD());

  if (data_->IsUseSkill() || (running == 0 && resting == 0)) {
    lblSkillTime_->SetText(SkillTimeText(running > 0 ? running : row.SkillTime()));
  } else {
    lblSkillTime_->SetText(LanguageManager::ToString(text::kSkillCooldown) +
                           GameTools::TimeToString(data_->IsCD() ? resting : row.SkillCD()));
  }
  btnUseSkill_->SetInteractable(data_->IsCanUseSkill());
}

void AdministratorsItem::InitView() {
  card_ = {
      .picIcon = Child<Image>("picIconBg/picIcon"),
      .lblName = Child<Label>("lblName"),
      .lblLevel = Child<Label>("lblLevel"),
      .picSkillIcon = Child<Image>("btnSkill/picSkillIcon"),
      .lblSkillValue = Child<Label>("GroupInfo/lblSKillValue"),
  };
  btnUseSkill_ = Child<Button>("btnSkill");
  lblSkillTime_ = Child<Label>("GroupInfo/lblSkillTime");
  sldTime_ = Child<Slider>("GroupInfo/SliderCd");
  sldCD_ = Child<Slider>("GroupInfo/SliderTime");
  btnWorkState_ = Child<Button>("btnWorkState");
  lblWorkState_ = Child<Label>("btnWorkState/lblText");
  btnSell_ = Child<Button>("btnSell");
}

void AdministratorsItem::RegisterEvent() {
  Listen(btnUseSkill_->Clicked(), &AdministratorsItem::OnBtnUseSkillClick);
  Listen(btnWorkState_->Clicked(), &AdministratorsItem::OnBtnWorkStateClick);
  Listen(btnSell_->Clicked(), &AdministratorsItem::OnBtnSellClick);
}

AdministratorsView& AdministratorsItem::Screen() const {
  return *Owner().Enclosing<AdministratorsView>();
}

void AdministratorsItem::OnBtnUseSkillClick() {
  PlaySoundManager::Play(sound::kUseAdminSkill);
  data_->OnUseSkill();
}

void AdministratorsItem::OnBtnWorkStateClick() {
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_2);
  PlaySoundManager::Play(sound::kAppointmentAdmin);
  const auto [type, layer] = Screen().Place();
  Actor& actor = *GameTools::GetNowActor(type);
  const bool appointed = !data_->IsWork();
  if (Administrators* const leaving = actor.AdminAt(layer)) leaving->SetIsWork(false);
  if (appointed) data_->SetIsWork(true);
  actor.SetAdminAt(layer, appointed ? data_ : nullptr);
  Raise(EventNameList::OnInitAdminData);
}

void AdministratorsItem::OnBtnSellClick() {
  PlaySoundManager::PlayButtonSound();
  Screen().OpenGroupSell(*data_);
}

}  // namespace deepworks

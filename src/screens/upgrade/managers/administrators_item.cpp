/*
 * Shows one manager in the list and handles its three buttons: use the skill, assign or unassign,
 * and sell. The item owns no manager: `RefreshItem` points it at a record, which must stay alive
 * while the item uses it. The workplace comes from the enclosing screen, which also takes over the
 * selling.
 */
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
  // Needs `data_`, so the pointer is set first.
  RefreshInfo();
  const AdministratorsDataItem& row = *data.AdministratorsTemp();
  card_.Show(row);
  card_.lblLevel->SetColor(GameConfigs::DicAdminLevelColor[row.AdminLevel]);
  // A manager at work cannot be sold from here: its button is hidden until it is unassigned.
  btnSell_->Owner().SetActive(!data.IsWork());
  lblWorkState_->SetText(
      LanguageManager::ToString(data.IsWork() ? text::kManagerUnassign : text::kManagerAssign));
}

// Redraws the skill part alone. `RefreshItem` must have run before, as `data_` is null until then.
void AdministratorsItem::RefreshInfo() { skill_.Show(*data_); }

void AdministratorsItem::InitView() {
  card_ = {
      .picIcon = Child<Image>("picIconBg/picIcon"),
      .lblName = Child<Label>("lblName"),
      .lblLevel = Child<Label>("lblLevel"),
      .picSkillIcon = Child<Image>("btnSkill/picSkillIcon"),
      .lblSkillValue = Child<Label>("GroupInfo/lblSKillValue"),
  };
  skill_ = {
      .btnSkill = Child<Button>("btnSkill"),
      .lblSkillTime = Child<Label>("GroupInfo/lblSkillTime"),
      .sldTime = Child<Slider>("GroupInfo/SliderCd"),
      .sldCD = Child<Slider>("GroupInfo/SliderTime"),
  };
  btnWorkState_ = Child<Button>("btnWorkState");
  lblWorkState_ = Child<Label>("btnWorkState/lblText");
  btnSell_ = Child<Button>("btnSell");
}

void AdministratorsItem::RegisterEvent() {
  Listen(skill_.btnSkill->Clicked(), &AdministratorsItem::OnBtnUseSkillClick);
  Listen(btnWorkState_->Clicked(), &AdministratorsItem::OnBtnWorkStateClick);
  Listen(btnSell_->Clicked(), &AdministratorsItem::OnBtnSellClick);
}

AdministratorsView& AdministratorsItem::Screen() const {
  // Dereferenced unchecked, so the item has to sit below an `AdministratorsView`.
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
  // Read before any flag changes, because the manager who leaves may be this very one. Pressed on
  // the manager in place, it clears the flag and empties the post; pressed on an idle one, it
  // frees the former manager and puts this one there.
  const bool appointed = !data_->IsWork();
  if (Administrators* const leaving = actor.AdminAt(layer)) leaving->SetIsWork(false);
  if (appointed) data_->SetIsWork(true);
  actor.SetAdminAt(layer, appointed ? data_ : nullptr);
  // Raised last, so that listeners find the flags and the post already in agreement.
  Raise(EventNameList::OnInitAdminData);
}

void AdministratorsItem::OnBtnSellClick() {
  PlaySoundManager::PlayButtonSound();
  Screen().OpenGroupSell(*data_);
}

}  // namespace deepworks

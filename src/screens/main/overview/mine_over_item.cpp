/*
 * Draws one row of the overview from a description that RefreshItem copies and keeps. The later
 * calls, which redraw the skill, ask whether it can be used or start it, work on the manager in
 * that copy, so RefreshItem has to come first. A row without a manager shows a prompt in place of
 * the manager's details, and its skill calls do nothing. The manager is only pointed to, never
 * owned, and must outlive its use by the row.
 */
#include "screens/main/overview/mine_over_item.h"

#include <fmt/core.h>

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
#include "framework/resource_manager.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

// "Diggers 3 Lv.12" or "Lift Lv.40".
std::string Title(const MineOverItemData& data) {
  std::string name = LanguageManager::ToString(GameConfigs::DicActorName[data.actorType]);
  // Only dug layers carry a number, since the other workplaces are not split into layers.
  if (data.actorType == ActorType::MiningArea) name += fmt::format(" {}", data.layer);
  return fmt::format("{} {}", name,
                     LanguageManager::Fill(text::kLevel, std::to_string(data.level)));
}

}  // namespace

// Every part that depends on the manager or the type is set both ways, because the same row may be
// filled again with other data.
void MineOverItem::RefreshItem(const MineOverItemData& data) {
  // Stored first, since RefreshInfo reads the copy and not the parameter.
  data_ = data;
  groupInfo_->SetActive(data.data != nullptr);
  objPrompt_->SetActive(data.data == nullptr);
  groupAllWorkerAbility_->SetActive(data.actorType == ActorType::MiningArea);
  lblAllWorkerAbility_->SetText(
      LanguageManager::Fill(text::kPerSecond, GameTools::GoldToString(data.allWorkerAbility)));
  lblActor_->SetText(Title(data));
  if (data.data) {
    RefreshInfo();
    card_.Show(*data.data->AdministratorsTemp());
  } else {
    // The icon stays visible without a manager, so it gets an empty picture, and the image on its
    // parent node gets the plain slot. Otherwise a reused row would keep the previous manager's
    // portrait.
    card_.picIcon->SetSprite(ResourceManager::LoadTexture("UI_Icon_JGa00"));
    card_.picIcon->Owner().At<Image>("..").SetSprite(ResourceManager::LoadTexture("slot"));
  }
}

void MineOverItem::RefreshInfo() {
  if (data_.data) skill_.Show(*data_.data);
}

// kNoShare hides the label; a share of 0 is still shown, as 0.00%. A share of 0.256 reads 25.60%.
// The label sits inside the group that RefreshItem shows for dug layers alone, so other rows never
// display it.
void MineOverItem::RefreshProgress(float share) {
  lblProgress_->Owner().SetActive(share != kNoShare);
  if (share > kNoShare) lblProgress_->SetText(fmt::format("{:.2f}%", share * 100));
}

bool MineOverItem::CanUseSkill() const { return data_.data && data_.data->IsCanUseSkill(); }

void MineOverItem::UseSkill() {
  if (data_.data) data_.data->OnUseSkill();
}

void MineOverItem::InitView() {
  // The paths must match the node names letter for letter, including the unusual capital in
  // lblSKillValue.
  card_ = {.picIcon = Child<Image>("picIconBg/picIcon"),
           .lblName = Child<Label>("GroupInfo/lblName"),
           .lblLevel = Child<Label>("GroupInfo/lblLevel"),
           .picSkillIcon = Child<Image>("GroupInfo/btnSkill/picSkillIcon"),
           .lblSkillValue = Child<Label>("GroupInfo/GroupInfo/lblSKillValue")};
  skill_ = {.btnSkill = Child<Button>("GroupInfo/btnSkill"),
            .lblSkillTime = Child<Label>("GroupInfo/GroupInfo/lblSkillTime"),
            .sldTime = Child<Slider>("GroupInfo/GroupInfo/SliderTime"),
            .sldCD = Child<Slider>("GroupInfo/GroupInfo/SliderCd")};
  lblActor_ = Child<Label>("lblActor");
  lblAllWorkerAbility_ = Child<Label>("GroupAllWorkerAbility/picBg/lblValue");
  lblProgress_ = Child<Label>("GroupAllWorkerAbility/picBg/lblProgress");
  objPrompt_ = &Child("lblPrompt");
  groupInfo_ = &Child("GroupInfo");
  groupAllWorkerAbility_ = &Child("GroupAllWorkerAbility");
}

void MineOverItem::RegisterEvent() {
  Listen(skill_.btnSkill->Clicked(), &MineOverItem::OnBtnUseSkillClick);
}

// The sound is played here and not in UseSkill, so that starting all skills at once does not play
// it once per row.
void MineOverItem::OnBtnUseSkillClick() {
  PlaySoundManager::Play(sound::kUseAdminSkill);
  UseSkill();
}

}  // namespace deepworks

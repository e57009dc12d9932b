/*
 * Asks whether to use a booster and, on a yes, has the player use it. Open stores the booster and
 * fills the panel, so it has to run before the yes button is handled. Every button hides the panel
 * through OnBtnCloseClick, and only yes does more.
 */
#include "screens/shop/storefront/group_use_prompt.h"

#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"

namespace deepworks {

std::string BoosterText(int text_id, const StrengthenItem_Item& booster) {
  // The inner call puts in the multiple and leaves YYY for the outer one, which puts in the time
  // as formatted text.
  return ReplaceAll(
      ReplaceAll(LanguageManager::ToString(text_id), "XXX", std::to_string(booster.Multiple)),
      "YYY", GameTools::TimeToString(booster.Time));
}

void GroupUsePrompt::Open(const StrengthenItemDataItem& data) {
  data_ = &data;
  Owner().SetActive(true);
  picIcon_->SetSprite(ResourceManager::LoadTexture(data.Data.Icon));
  lblDes_->SetText(BoosterText(text::kBoosterUseNow, data.Data));
}

void GroupUsePrompt::InitView() {
  picIcon_ = Child<Image>("GroupInfo/picIcon");
  lblDes_ = Child<Label>("GroupInfo/lblDes");
}

void GroupUsePrompt::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &GroupUsePrompt::OnBtnCloseClick);
  Listen(Child<Button>("GroupInfo/btnYes")->Clicked(), &GroupUsePrompt::OnBtnYesClick);
  Listen(Child<Button>("GroupInfo/btnNo")->Clicked(), &GroupUsePrompt::OnBtnNoClick);
}

void GroupUsePrompt::OnBtnYesClick() {
  // Closing only hides the panel and plays the sound. data_ stays set, so the booster's ID can
  // still be read afterwards.
  OnBtnCloseClick();
  Playerinfo::Instance().UseStrengthenItem(data_->Data.ID);
}

void GroupUsePrompt::OnBtnCloseClick() {
  PlaySoundManager::PlayButtonSound();
  Owner().SetActive(false);
}

}  // namespace deepworks

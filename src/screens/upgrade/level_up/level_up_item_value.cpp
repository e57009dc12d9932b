/*
 * Shows one stat before and after the step. `RefreshItem` sets the texts and keeps the record, and
 * `OnGameTimer` then only recolours the value by the skill in that record.
 */
#include "screens/upgrade/level_up/level_up_item_value.h"

#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/resource_manager.h"
#include "production/actors/actor.h"

namespace deepworks {
namespace {

constexpr Color kRaisedBySkill = Rgba(0xFFEB04FF);
// A stat that the step leaves as it is fades, so that the gains stand out.
constexpr float kUnchangedOpacity = 0.45f;

}  // namespace

void LevelUpItemValue::RefreshItem(const LevelUpItemValueData& data, int layer) {
  data_ = data;
  layer_ = layer;
  picIcon_->SetSprite(ResourceManager::LoadTexture(data.iconName));
  lblName_->SetText(data.name);
  lblValue_->SetText(data.value);
  picGoldIcon_->SetActive(data.goldIconName == "1");
  lblAddValue_->SetText(data.addValue);
  // The texts are compared, not the numbers, so a gain too small to change the printed value fades
  // as well.
  lblAddValue_->Owner().SetOpacity(data.addValue == data.value ? kUnchangedOpacity : 1);
}

void LevelUpItemValue::OnGameTimer(ActorType actor, int layer) {
  const Administrators* const admin = GameTools::GetNowActor(actor)->AdminAt(layer);
  // `LevelUpCost` marks a row that no skill raises, so it is ruled out before the manager is
  // asked. The colour is set on both outcomes, which turns it back to white when the skill ends.
  const bool raised =
      data_.skillType != SkillType::LevelUpCost && RunningSkill(admin, data_.skillType);
  lblValue_->SetColor(raised ? kRaisedBySkill : kWhite);
}

void LevelUpItemValue::InitView() {
  picIcon_ = Child<Image>("picIconBg/picIcon");
  lblName_ = Child<Label>("lblName");
  lblValue_ = Child<Label>("GroupValue/lblValue");
  picGoldIcon_ = &Child("GroupValue/lblValue/picGoldIcon");
  lblAddValue_ = Child<Label>("GroupValue/lblAddValue");
}

}  // namespace deepworks

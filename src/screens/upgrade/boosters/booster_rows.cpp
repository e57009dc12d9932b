/*
 * Fills the rows of the booster screen and passes a tap on a booster's use button up to the
 * enclosing StrengthenItemView. Nothing is spent here: the tap only opens that view's prompt,
 * which does the rest.
 */
#include "screens/upgrade/boosters/booster_rows.h"

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "screens/upgrade/boosters/strengthen_item_view.h"
#include "services/ridor_sdk_util.h"

namespace deepworks {

// The type is the booster's multiple, as the booster screen passes it, and serves as the key of
// the icon table. The time is in seconds.
void StrengthenUseItem::RefreshItem(int type, int time) {
  picIcon_->SetSprite(ResourceManager::LoadTexture(GameConfigs::DicStrengthenItemIcon[type]));
  lblTime_->SetText(GameTools::TimeToString(time));
}

void StrengthenUseItem::InitView() {
  picIcon_ = Child<Image>("picIcon");
  lblTime_ = Child<Label>("picTimeBg/lblTime");
}

// The id is stored before the lookup. For an id without data the labels stay as they were, and a
// tap shows no prompt, since OnGroupUseShow looks the id up again.
void StrengthenItem::RefreshItem(int itemID) {
  itemID_ = itemID;
  const auto* const data = GetDataModule<StrengthenItemDataModule>()->GetDataByID(itemID);
  if (!data) return;
  lblName_->SetText(data->Data.Name);
  picIcon_->SetSprite(ResourceManager::LoadTexture(data->Data.Icon));
  lblCount_->SetText(std::to_string(Playerinfo::Instance().GetStrengthenItemCount(itemID)));
}

void StrengthenItem::InitView() {
  lblName_ = Child<Label>("picTitle/lblName");
  picIcon_ = Child<Image>("picIcon");
  lblCount_ = Child<Label>("picCount/picCountBg/lblCount");
}

void StrengthenItem::RegisterEvent() {
  Listen(Child<Button>("btnUse")->Clicked(), &StrengthenItem::OnBtnUseClick);
}

void StrengthenItem::OnBtnUseClick() {
  PlaySoundManager::PlayButtonSound();
  if (auto* const view = Owner().Enclosing<StrengthenItemView>())
    view->OnGroupUseShow(true, itemID_);
  Guides().StartGuide(Guide::kUseBooster, false);
  RidorSdkUtil::LogOnce("New_18");
}

}  // namespace deepworks

/*
 * Fills the collect list of the world map and sends its two video requests. A continent's row
 * passes its unlocked sites to ShowRows, has each line work out its own idle gold, and adds up
 * what the lines report. Both buttons go through one method, which tells the map view the
 * continent before it asks for the video. RefreshItem has to run before a tick or a click, since
 * it stores the site or continent that those use.
 */
#include "screens/main/map/collect_items.h"

#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/idle_gold.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/views/rows.h"
#include "generated/text_ids.h"
#include "screens/common/price_label.h"
#include "screens/main/map/map_view.h"
#include "services/sdk_manager.h"

namespace deepworks {

using VOQPoints::ADTrigger;

// The result of the lookup is dereferenced at once, so the id must be that of an existing site.
void CollectItem::RefreshItem(int mine_id) {
  mineID_ = mine_id;
  const MineDataItem& site = *GameTools::GetMineByID(mine_id);
  picIcon_->SetSprite(ResourceManager::LoadTextureByMine(GameConfigs::MineIcon, mine_id));
  lblName_->SetText(LanguageManager::ToString(site.Data.Name));
  ShowGoldIcon(*picGoldIcon_, site.MainlandId);
  // The amount is kept even for the current site, whose label shows words instead, so the
  // continent's total includes whatever IdleGold gives for it.
  goldValue_ = IdleGold(site);
  lblGoldValue_->SetText(site.IsNow() ? LanguageManager::ToString(text::kMapCurrentSite)
                                      : GameTools::GoldToString(goldValue_));
  RefreshUpState();
}

void CollectItem::InitView() {
  picIcon_ = Child<Image>("picIcon");
  lblName_ = Child<Label>("lblName");
  picGoldIcon_ = Child<Image>("picGoldIcon");
  lblGoldValue_ = Child<Label>("lblGoldValue");
  lblUp_ = Child<Label>("lblUp");
}

void CollectItem::RefreshUpState() {
  const int seconds = Playerinfo::Instance().GetDoubleIncomeTime(mineID_);
  lblUp_->SetText(
      seconds > 0 ? LanguageManager::Fill(text::kMapDoubleIncome, GameTools::TimeToString(seconds))
                  : LanguageManager::ToString(text::kMapNoDoubleIncome));
}

void GroupCollectItem::RefreshItem(const MainlandDataItem& continent) {
  data_ = &continent;
  double total = 0;
  ShowRows(listItem_, Owner(), continent.ListMine | std::views::filter(&MineDataItem::IsUnlock),
           [&](CollectItem& line, const MineDataItem* site) {
             // This must come before GoldValue, which only returns what the last refresh stored.
             line.RefreshItem(site->Data.ID);
             total += line.GoldValue();
           });
  lblName_->SetText(LanguageManager::ToString(continent.Data.Name));
  ShowGoldIcon(*picGoldIcon_, continent.Data.ID);
  lblAll_->SetText(GameTools::GoldToString(total));
  // The lines are shown under this same node, so the total and then the buttons are moved behind
  // them, which keeps both at the end when the number of lines grows.
  groupAll_->MoveToLast();
  groupButton_->MoveToLast();
}

void GroupCollectItem::OnGameTimer() {
  for (CollectItem* line : listItem_) line->OnGameTimer();
}

void GroupCollectItem::InitView() {
  lblName_ = Child<Label>("lblName");
  groupAll_ = &Child("All");
  lblAll_ = Child<Label>("All/lblAll");
  picGoldIcon_ = Child<Image>("All/picGoldIcon");
  groupButton_ = &Child("GroupButton");
  btnCollectVideo_ = Child<Button>("GroupButton/btnCollect");
  btnUpAllVideo_ = Child<Button>("GroupButton/btnUpAll");
}

void GroupCollectItem::RegisterEvent() {
  Listen(btnCollectVideo_->Clicked(), &GroupCollectItem::OnBtnCollectVideoClick);
  Listen(btnUpAllVideo_->Clicked(), &GroupCollectItem::OnBtnUpAllVideoClick);
}

void GroupCollectItem::OnBtnCollectVideoClick() {
  AskForVideo(ADTrigger::MapCollect, *btnCollectVideo_, data_->Data.ID);
}

// Unlike the collect video, this request carries no continent id.
void GroupCollectItem::OnBtnUpAllVideoClick() {
  AskForVideo(ADTrigger::MapDoubleUp, *btnUpAllVideo_, std::nullopt);
}

void GroupCollectItem::AskForVideo(ADTrigger placement, Button& button, std::optional<int> value) {
  PlaySoundManager::PlayButtonSound();
  // The map view learns the continent first, because the request itself does not always name it.
  Owner().Enclosing<MapView>()->SetMainlandData(*data_);
  SDKManager::Instance->ShowRewardAd(placement, button, value);
}

}  // namespace deepworks

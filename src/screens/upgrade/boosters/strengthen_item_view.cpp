/*
 * Shows the running and the owned boosters and lets the player use one. The running list is
 * redrawn on each GameTimer event while the view is open, the owned list only on opening and after
 * a use. Using takes two steps: a row calls OnGroupUseShow, which keeps the booster's id in
 * useItemID_, and OnBtnUseClick then spends that id. InitView has to run before the other methods,
 * which use the nodes it finds.
 */
#include "screens/upgrade/boosters/strengthen_item_view.h"

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/views/rows.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "screens/main/overview/multiple_info_view.h"
#include "screens/shop/storefront/shop_view.h"
#include "screens/upgrade/boosters/booster_rows.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {

void StrengthenItemView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &StrengthenItemView::RefreshUseItem);
  RefreshUseItem();
  RefreshNoUseItem();
}

// The multiples add up and are not multiplied: running boosters of 2 and 3 give "=x5". The sum is
// gathered while ShowRows fills the rows, so the label has to be set after it. With nothing
// running the sum is 0, but the label's group is hidden then.
void StrengthenItemView::RefreshUseItem() {
  const std::vector<RunningBooster> running = Playerinfo::Instance().RunningBoosters();
  groupNoUseItem_->SetActive(running.empty());
  groupUseItem_->SetActive(!running.empty());
  int total = 0;
  ShowRows(listUseItem_, groupUseItem_->At("GroupList"), running,
           [&total](StrengthenUseItem& row, const RunningBooster& booster) {
             row.RefreshItem(booster.multiple, booster.seconds);
             total += booster.multiple;
           });
  lblAllMultiple_->SetText(fmt::format("=x{}", total));
}

void StrengthenItemView::RefreshNoUseItem() {
  std::vector<int> owned;
  for (const auto& [id, count] : Playerinfo::Instance().DicStrengthenItem) {
    // The player's table can hold boosters with a count of zero, which get no row.
    if (count > 0) owned.push_back(id);
  }
  ShowRows(listNoUseItem_, *ownedList_, owned, &StrengthenItem::RefreshItem);
  // The shop entry shares its parent with the rows, so it is moved behind them again after each
  // redraw.
  ownedList_->At("OpenShop").MoveToLast();
}

void StrengthenItemView::OnGroupUseShow(bool isShow, int useItemID) {
  const auto* const booster = GetDataModule<StrengthenItemDataModule>()->GetDataByID(useItemID);
  // An id without data hides the prompt even when isShow is true. Past the return below, booster
  // is therefore not null.
  groupUse_->SetActive(isShow && booster);
  if (!groupUse_->IsActive()) return;
  // Hiding the prompt returns before this point and leaves the last id in place.
  useItemID_ = useItemID;
  const StrengthenItem_Item& row = booster->Data;
  groupUse_->At<Label>("picBg/lblInfo")
      .SetText(LanguageManager::Fill(text::kBoosterEffect, std::to_string(row.Multiple),
                                     GameTools::TimeToString(row.Time)));
  groupUse_->At<Image>("picBg/picIcon").SetSprite(ResourceManager::LoadTexture(row.Icon));
}

// The order matters: later lookups start from nodes found earlier, and RegisterEvent starts from
// the groups stored here.
void StrengthenItemView::InitView() {
  const Node& content = Child("GroupBackGround/Scroll View/Viewport/Content");
  groupNoUseItem_ = &content.At("GroupNoUseItem");
  groupUseItem_ = &content.At("GroupUseItem");
  lblAllMultiple_ = &groupUseItem_->At<Label>("GroupAllMultiple/btnAllMultiple/lblAllMultiple");
  ownedList_ = &content.At("GroupBoxItem/GroupList");
  groupUse_ = &Child("GroupUse");
}

void StrengthenItemView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(groupUseItem_->At<Button>("GroupAllMultiple/btnAllMultiple").Clicked(),
         &StrengthenItemView::OnBtnAllMultipleClick);
  Listen(ownedList_->At<Button>("OpenShop/btnShop").Clicked(), &StrengthenItemView::OnBtnShopClick);
  Listen(groupUse_->At<Button>("picMask").Clicked(), &StrengthenItemView::OnBtnCloseUseClick);
  Listen(groupUse_->At<Button>("picBg/btnUse").Clicked(), &StrengthenItemView::OnBtnUseClick);
}

void StrengthenItemView::OnBtnUseClick() {
  Playerinfo& player = Playerinfo::Instance();
  // The count is checked again at the tap, so a booster that has run out since the prompt opened
  // is not used, logged or counted for the guide.
  if (player.GetStrengthenItemCount(useItemID_) <= 0) return;
  PlaySoundManager::PlayButtonSound();
  player.UseStrengthenItem(useItemID_);
  // Both lists change with a use: the booster joins the running ones, and its count drops or its
  // row disappears. Hence both are redrawn after UseStrengthenItem.
  RefreshUseItem();
  RefreshNoUseItem();
  OnGroupUseShow(false);

  SDKManager::LogEvent(VOQPoint::Use_boostitem);
  Guides().CloseGuide(Guide::kUseBooster, true);
  SDKManager::LogAdjust(AJPoint::Use_boostitem);
  RidorSdkUtil::LogOnce("New_17");
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_5);
}

void StrengthenItemView::OnBtnCloseUseClick() {
  PlaySoundManager::PlayButtonSound();
  OnGroupUseShow(false);
}

void StrengthenItemView::OnBtnAllMultipleClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<MultipleInfoView>();
}

void StrengthenItemView::OnBtnShopClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<ShopView>();
  ViewManager::Instance().CloseView<StrengthenItemView>();
}

}  // namespace deepworks

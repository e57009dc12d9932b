/*
 * Shows the gold of the continent that RefreshItem last named, and redraws it on gold events while
 * a subscription is held.
 */
#include "screens/main/map/map_group_gold.h"

#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "screens/common/price_label.h"

namespace deepworks {

void MapGroupGold::RefreshItem(int mainland_id) {
  mainID_ = mainland_id;
  ShowGoldIcon(*picIcon_, mainID_);
  OnGoldChange();
}

void MapGroupGold::OnOpen() {
  // Ends what an earlier OnOpen left running, so that two subscriptions never overlap.
  OnClose();
  following_ = Subscribe(EventNameList::OnGoldChange, this, &MapGroupGold::OnGoldChange);
}

void MapGroupGold::OnCreate() {
  picIcon_ = Child<Image>("picIcon");
  lblGoldValue_ = Child<Label>("picBg/lblValue");
}

void MapGroupGold::OnGoldChange() {
  lblGoldValue_->SetText(GameTools::GoldToString(Playerinfo::Instance().GetGoldByMainID(mainID_)));
}

}  // namespace deepworks

/*
 * Draws one expedition offer and starts or collects it. RefreshItem keeps only the offer's index,
 * and each tick or click finds the offer anew through Data, because the player's list can be
 * cleared or can move its elements. Starting and ending are left to Playerinfo; the row does not
 * redraw itself afterwards.
 */
#include "screens/upgrade/expeditions/explore_select_item.h"

#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/views/rows.h"
#include "generated/text_ids.h"

namespace deepworks {

void ExploreSelectItem::RefreshItem(const ExploreData& offer) {
  // The index comes from the distance between addresses: the third element gives 2. A reference to
  // a copy would give a meaningless index.
  index_ = static_cast<std::size_t>(&offer - Playerinfo::Instance().ListSelectExploreItem.data());
  const ExploreDataItem& row = *offer.DataTemp();
  picBg_->SetSprite(ResourceManager::LoadTexture(row.Data.GradeBg));
  lblNowExplore_->SetText(LanguageManager::ToString(GameConfigs::DicExpeditionName[row.GradeType]));
  lblCollect_->SetText(
      LanguageManager::ToString(offer.IsStart() ? text::kCollect : text::kExpeditionStart));
  for (Label* label : {lblNowExplore_, lblCollect_}) {
    label->SetOutlineColor(GameTools::HexToColor(row.Data.GradeColor));
  }
  // Has to follow the assignment of index_, as this call and the next read the offer through it.
  OnGameTimer();
  RefreshRewardItem();
}

void ExploreSelectItem::RefreshRewardItem() {
  if (const ExploreData* const offer = Data()) {
    ShowRows(listRewardItem_, *groupReward_, offer->listRewardItem,
             &ExploreRewardItem::OnRefreshItem);
  }
}

void ExploreSelectItem::OnGameTimer() {
  const ExploreData* const offer = Data();
  if (!offer) return;
  const int duration = offer->DataTemp()->Data.Time;
  // An offer not yet started shows its whole duration and a full slider. Once started, 150 seconds
  // left of 600 set the slider to 0.25; the cast keeps the division from rounding down to 0.
  const int left = offer->IsStart() ? offer->Time() : duration;
  sldTime_->SetValue(static_cast<double>(left) / duration);
  lblTime_->SetText(left > 0 ? GameTools::TimeToString(left)
                             : LanguageManager::ToString(text::kExpeditionFinished));
  // One button starts and collects, so it is blocked only while the expedition is under way.
  btnCollect_->SetInteractable(!offer->IsStart() || left == 0);
}

void ExploreSelectItem::InitView() {
  picBg_ = Child<Image>("picBg");
  lblNowExplore_ = Child<Label>("lblNowExplore");
  sldTime_ = Child<Slider>("GroupTime/Slider");
  lblTime_ = Child<Label>("GroupTime/Slider/lblValue");
  groupReward_ = &Child("GroupReward");
  btnCollect_ = Child<Button>("btnCollect");
  lblCollect_ = Child<Label>("btnCollect/Text");
}

void ExploreSelectItem::RegisterEvent() {
  Listen(btnCollect_->Clicked(), &ExploreSelectItem::OnBtnCollectClick);
}

// The check against the size covers a list that was cleared or has shrunk since the row was
// filled.
const ExploreData* ExploreSelectItem::Data() const {
  const std::vector<ExploreData>& offers = Playerinfo::Instance().ListSelectExploreItem;
  return index_ < offers.size() ? &offers[index_] : nullptr;
}

void ExploreSelectItem::OnBtnCollectClick() {
  Playerinfo& player = Playerinfo::Instance();
  const ExploreData* const offer = Data();
  if (!offer) return;
  if (offer->IsStart()) {
    player.EndExplore();
  } else if (!player.NowExploreData() && player.ExploreCountByDay() > 0) {
    player.StartExplore(*offer);
  }
}

}  // namespace deepworks

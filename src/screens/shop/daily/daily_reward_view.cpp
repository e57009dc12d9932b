/*
 * Runs the login calendar: it fills the cells from the data rows, keeps at most one selected, and
 * pays the selected day when the collect button is clicked. Redraw fills the cells and picks the
 * last earned day if it is unclaimed, while SelectItem keeps the highlight and the button in step
 * with the choice. DoReward marks the day, grants it and hands the granted gold to the reward
 * window. Offline the list is hidden and not redrawn.
 */
#include "screens/shop/daily/daily_reward_view.h"

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/rows.h"
#include "generated/text_ids.h"
#include "screens/common/reward_icon.h"
#include "screens/common/rewards.h"
#include "screens/main/home/layer_flags.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/main_view.h"
#include "screens/shop/daily/daily_reward_item.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

// Research coins go to the continent being played, whichever coin the row names. Returns the gold.
double Grant(const DailyRewardDataItem& day) {
  Playerinfo& player = Playerinfo::Instance();
  if (day.RewardType != RewardType::ScienceCoin) {
    return player.Grant(day.RewardType, day.Data.RewardItemID, day.Data.Num);
  }
  player.AddScienceCoin(GameTools::NowMainlandId(), day.Data.Num);
  return 0;
}

// The row's own picture, over the name of what it gave.
template <typename Module>
void ShowItem(const DailyReward_Item& row, const std::string& title) {
  std::string name;
  // An unknown id leaves the name empty, and the picture and title still show. A chest's Name goes
  // through the language manager, while the other module's Name is used as it stands.
  if (const auto* const item = GetDataModule<Module>()->GetDataByID(row.RewardItemID)) {
    if constexpr (std::is_same_v<Module, BoxItemDataModule>) {
      name = LanguageManager::ToString(item->Data.Name);
    } else {
      name = item->Data.Name;
    }
  }
  ShowReward(IconReward(ResourceManager::LoadTexture(row.Icon), title, name));
}

// gold is the sum that Grant returned, so the window shows what was given rather than a figure
// worked out anew. Only the gold case reads it.
void ShowGranted(const DailyRewardDataItem& day, double gold) {
  const std::string title = LanguageManager::ToString(text::kDailyReward);
  const auto money = [&](int name, const std::string& amount) {
    return IconReward(
        RewardIcon(day.RewardType, 0), title,
        LanguageManager::Fill(text::kAmountOf, LanguageManager::ToString(name), amount));
  };
  switch (day.RewardType) {
    case RewardType::Gold:
      return ShowReward(money(text::kGold, GameTools::GoldToString(gold)), [] { PlayCoins(); });
    case RewardType::Diamond:
      return ShowReward(money(text::kDiamonds, std::to_string(day.Data.Num)), PlayDiamonds);
    case RewardType::Box:
      return ShowItem<BoxItemDataModule>(day.Data, title);
    case RewardType::ScienceCoin: {
      const int name = GameConfigs::DicScienceCoinName[GameTools::NowMainlandId()];
      return ShowReward(
          IconReward(CurrentScienceCoinIcon(), title, LanguageManager::ToString(name)));
    }
    case RewardType::StrengthenItem:
      return ShowItem<StrengthenItemDataModule>(day.Data, title);
    case RewardType::Admin:
      return ShowReward(IconReward(nullptr, title));
  }
}

// The count last reported is kept under the text of the event.
void ReportDaysEarned() {
  const int days = static_cast<int>(Playerinfo::Instance().ListDailyRewardDay.size());
  // Reports only when the list has grown past the stored count: with 3 stored, 3 days earned send
  // nothing and 4 send one event.
  if (prefs::GetInt(VOQPoint::dailyreward) >= days) return;
  prefs::SetData(VOQPoint::dailyreward, days);
  SDKManager::LogEvent(VOQPoint::dailyreward, std::to_string(days));
}

}  // namespace

void DailyRewardView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  localServerTime = values.Get<std::int64_t>(0);
  // Repeats the last choice, or null the first time, to set the highlights and the button before
  // Redraw may choose anew. Offline nothing else here sets them.
  SelectItem(selectItem_);
  SDKManager::LogEvent(VOQPoint::dailyrewardshow);

  const bool online = GameTools::CheckNetWork();
  groupLoading_->SetActive(false);
  groupNoNetWork_->SetActive(!online);
  groupList_->SetActive(online);
  if (online) Redraw();
  ListenWhileOpen(EventNameList::GameTimer, &DailyRewardView::ShowAmounts);
}

void DailyRewardView::OnClose() {
  ViewBase::OnClose();
  if (!IsExpired() && SDKManager::IsShowRate() && HasOpenedLayer(layer_flag::kMap)) {
    prefs::SetData(prefs::IsShowRatePanel, true);
  }
}

void DailyRewardView::SelectItem(DailyRewardItem* item) {
  selectItem_ = item;
  for (const DailyRewardItem* const cell : listItem_) cell->SetIsSelect(cell == item);
  btnCollect_->SetInteractable(item && item->IsClaimable());
}

void DailyRewardView::DoReward() {
  if (!selectItem_ || !selectItem_->IsClaimable()) return;
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_6);
  // The row is held by reference because Redraw can select another cell: if day 2 is claimed while
  // day 3, the last earned, is open, selectItem_ moves to day 3, but the grant must still be for
  // day 2.
  DailyRewardDataItem& day = *selectItem_->data;
  // Marked before the grant, so a second click finds IsClaimable false.
  day.SetIsReward(true);
  if (const MainView* const main = MainView::Current()) {
    main->Buttons().ShowSideButton("btnDailyReward", false);
  }
  Redraw();
  ShowGranted(day, Grant(day));
  // Drops the choice that Redraw may have made, so a further claim needs a new pick.
  SelectItem(nullptr);
  ReportDaysEarned();
}

void DailyRewardView::ShowAmounts() {
  for (const DailyRewardItem* const cell : listItem_) cell->ShowAmount();
}

void DailyRewardView::InitView() {
  groupList_ = &Child("GroupBackGround/GroupList");
  groupLoading_ = &Child("GroupBackGround/GroupLoading");
  groupNoNetWork_ = &Child("GroupBackGround/GroupNoNetWork");
  content_ = &groupList_->At("Scroll View/Viewport/Content");
  btnCollect_ = &groupList_->At<Button>("btnCollect");
}

void DailyRewardView::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(btnCollect_->Clicked(), [this] {
    PlaySoundManager::PlayButtonSound();
    DoReward();
  });
}

void DailyRewardView::Redraw() {
  ShowRows(listItem_, *content_, GetDataModule<DailyRewardDataModule>()->listData,
           &DailyRewardItem::SetData);
  const std::vector<int>& earned = Playerinfo::Instance().ListDailyRewardDay;
  for (DailyRewardItem* const cell : listItem_) {
    // IsClaimable needs the row that ShowRows has just set, and must be asked first: it is true
    // only for a day in the list, so back() is never reached on an empty one. With days 1 to 3
    // earned, day 3 is picked while unclaimed; older days need a click.
    if (cell->IsClaimable() && cell->data->Data.Day == earned.back()) SelectItem(cell);
  }
}

}  // namespace deepworks

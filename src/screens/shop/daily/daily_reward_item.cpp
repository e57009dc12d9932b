/*
 * Draws one day's cell of the login calendar from its data row, and tells the calendar when it is
 * clicked. SetData must come first, since the amount and the claim test both read the row that it
 * keeps. The cell grants nothing itself: the calendar asks IsClaimable and does the rest.
 */
#include "screens/shop/daily/daily_reward_item.h"

#include <algorithm>

#include "data/reward_modules.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "screens/common/reward_icon.h"
#include "screens/shop/daily/daily_reward_view.h"

namespace deepworks {

void DailyRewardItem::SetData(DailyRewardDataItem& row) {
  // Only the address is kept, so the row must outlive the cell's use of it.
  data = &row;
  // Research coins go to the continent being played, whichever coin the row names, so that
  // coin is shown.
  if (row.RewardType == RewardType::ScienceCoin) {
    Child<Image>("picIcon")->SetSprite(CurrentScienceCoinIcon());
    Child<Image>("GroupTop/picIcon")->SetSprite(CurrentScienceCoinIcon());
  } else {
    Child<Image>("picIcon")->SetSprite(ResourceManager::LoadTexture(row.Data.Icon));
    Child<Image>("GroupTop/picIcon")->SetSprite(RewardIcon(row.RewardType, row.Data.RewardItemID));
  }
  ShowAmount();
  Child<Image>("picBottom")->SetSprite(ResourceManager::LoadTexture(row.Data.BottomImage));
  Child<Label>("picBottom/lblDay")
      ->SetText(LanguageManager::Fill(text::kDay, std::to_string(row.Data.Day)));
  // A day not yet earned can still be picked; the calendar then keeps its collect button off. Only
  // a claimed day stops taking clicks.
  Child<Button>("picBg")->SetInteractable(!row.IsReward());
  Child("picReward").SetActive(row.IsReward());
  Child("picMask").SetActive(row.IsReward());
  Child("picReady").SetActive(IsClaimable());
}

// Gold is given in seconds of the site's income, and shown as the gold that a claim pays now.
void DailyRewardItem::ShowAmount() const {
  // Starts from the row each time, so repeated calls do not compound: 60 seconds at 5 gold a
  // second give 300, and 360 once the income is 6.
  double amount = data->Data.Num;
  if (data->RewardType == RewardType::Gold) {
    amount *= NumericalFormula::GetScendGoldByMine(NumericalFormula::kCurrentMine, true);
  }
  Child<Label>("GroupTop/lblNum")->SetText(GameTools::GoldToString(amount));
}

void DailyRewardItem::SetIsSelect(bool selected) const { Child("picSelect").SetActive(selected); }

bool DailyRewardItem::IsClaimable() const {
  return !data->IsReward() &&
         std::ranges::count(Playerinfo::Instance().ListDailyRewardDay, data->Data.Day) > 0;
}

void DailyRewardItem::RegisterEvent() {
  Listen(Child<Button>("picBg")->Clicked(), [this] {
    if (auto* const calendar = ViewManager::Instance().GetView<DailyRewardView>()) {
      calendar->SelectItem(this);
    }
  });
}

}  // namespace deepworks

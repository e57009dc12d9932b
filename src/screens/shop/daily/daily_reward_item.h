// One day of the login calendar.
#pragma once

#include "framework/views/item_base.h"

namespace deepworks {

class DailyRewardDataItem;

class DailyRewardItem : public ItemBase {
 public:
  void SetData(DailyRewardDataItem& row);
  // The amount of the reward, which for gold follows the income.
  void ShowAmount() const;
  void SetIsSelect(bool selected) const;
  // The day is earned and not yet claimed.
  bool IsClaimable() const;

  DailyRewardDataItem* data = nullptr;

 private:
  // The children are filled where they are found, at each redraw.
  void InitView() override {}
  void RegisterEvent() override;
};

}  // namespace deepworks

// The pop-up that hands out the daily bonus or the diamond gift's share, as it closes. It is opened
// with the day's text and the DiamondType.
#pragma once

#include <string>

#include "framework/views/view_base.h"

namespace deepworks {

class DailyDiamondView : public ViewBase {
 public:
  enum class DiamondType { DiamondGift = 0, DailyBonus = 1 };

  // The bonus belongs to the date on which the process started.
  static bool IsBonusTaken();
  // The gift is bought, and has days left to pay.
  static bool IsGiftRunning();
  static bool IsGiftTaken(const std::string& day);

  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;

 private:
  // The labels are filled where they are found, at each opening.
  void InitView() override {}
  void RegisterEvent() override;

  void ShowTexts(int title, int greeting, std::string amount) const;
  void PayBonus() const;
  void PayGift() const;

  // The gift's days that were paid before this opening.
  int day_ = 0;
  std::string nowDay_;
  DiamondType diamondType_ = DiamondType::DiamondGift;
};

}  // namespace deepworks

/*
 * Shows a pop-up for the daily bonus or for one day of the diamond gift, and pays as it closes.
 * OnOpen keeps the day's text and the kind, and OnClose picks the payment from them. A prefs key
 * for each day marks what was paid, and the payment methods test it again, so reopening the pop-up
 * for the same day pays nothing more.
 */
#include "screens/shop/daily/daily_diamond_view.h"

#include "economy/player_info.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/language/language_manager.h"
#include "framework/player_prefs_tools.h"
#include "generated/text_ids.h"
#include "screens/common/rewards.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/main_view.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr int kBonusDiamonds = 50;
constexpr int kGiftDiamonds = 100;
constexpr int kGiftDays = 30;

std::string BonusKey() { return prefs::DailyBonusDiamondDay + prefs::ToDay(); }

std::string GiftKey(const std::string& day) { return prefs::ToDayDiamondGiftDay + day; }

// The mark goes in first, so that anything that runs while the diamonds are added already sees the
// day as paid.
void Pay(int diamonds, const std::string& paid_key) {
  prefs::SetData(paid_key, 1);
  Playerinfo::Instance().AddDiamond(diamonds);
  PlayDiamonds();
}

}  // namespace

bool DailyDiamondView::IsBonusTaken() { return prefs::HasKey(BonusKey()); }

// DiamondGiftDay counts the days paid, so 0 to 29 still run and the gift ends after 30 payments. A
// day without a payment does not use one up.
bool DailyDiamondView::IsGiftRunning() {
  return prefs::GetBool(prefs::IsBuyDiamondGift) &&
         prefs::GetInt(prefs::DiamondGiftDay) < kGiftDays;
}

bool DailyDiamondView::IsGiftTaken(const std::string& day) { return prefs::HasKey(GiftKey(day)); }

void DailyDiamondView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  nowDay_ = values.Get<std::string>(0);
  diamondType_ = values.Get<DiamondType>(1);
  if (diamondType_ == DiamondType::DiamondGift) {
    // The text shows the days paid so far, without this one: with 4 paid it says 4, and PayGift
    // then stores 5.
    day_ = prefs::GetInt(prefs::DiamondGiftDay);
    ShowTexts(
        text::kDiamondGiftTitle, text::kDiamondGiftGreeting,
        ReplaceAll(LanguageManager::ToString(text::kDiamondGiftDays), "XXX", std::to_string(day_)));
  } else if (diamondType_ == DiamondType::DailyBonus) {
    ShowTexts(text::kDailyBonusTitle, text::kDailyBonusGreeting,
              LanguageManager::ToString(text::kDailyBonusAmount));
  }
}

void DailyDiamondView::OnClose() {
  ViewBase::OnClose();
  // Torn down with the game, it pays nothing: the next main screen offers the diamonds again.
  if (IsExpired()) return;
  if (diamondType_ == DiamondType::DiamondGift) PayGift();
  if (diamondType_ == DiamondType::DailyBonus) PayBonus();
}

void DailyDiamondView::RegisterEvent() {
  // The mask and the button both just close the view, so either one collects the diamonds.
  for (const char* const path : {"picMask", "GroupBackGround/btnYes"}) {
    Listen(Child<Button>(path)->Clicked(), &ViewBase::OnBtnCloseClick);
  }
}

void DailyDiamondView::ShowTexts(int title, int greeting, std::string amount) const {
  Child<Label>("GroupBackGround/lblTitle")->SetText(LanguageManager::ToString(title));
  Child<Label>("GroupBackGround/lblNowDay")->SetText(LanguageManager::ToString(greeting));
  Child<Label>("GroupBackGround/lblValue")->SetText(std::move(amount));
}

void DailyDiamondView::PayBonus() const {
  if (!IsBonusTaken()) Pay(kBonusDiamonds, BonusKey());
}

void DailyDiamondView::PayGift() const {
  if (!IsGiftRunning() || IsGiftTaken(nowDay_)) return;
  prefs::SetData(prefs::DiamondGiftDay, day_ + 1);
  Pay(kGiftDiamonds, GiftKey(nowDay_));
  if (const MainView* const main = MainView::Current()) {
    main->Buttons().ShowSideButton("btnDiamondGift", false);
  }
}

}  // namespace deepworks

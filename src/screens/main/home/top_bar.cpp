#include "screens/main/home/top_bar.h"

#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/animation/curve.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "screens/shop/rewards/money_animation_view.h"

namespace deepworks {
namespace {

// A rise of more than this share of the gold shown counts up, while the coins that bring it land.
constexpr double kCountedRise = 0.05;
constexpr float kFlightSeconds = 1.2f;
constexpr float kCountSeconds = 0.6f;

// The seconds until the first of the running boosts ends, or kEndless when none will.
int SecondsUntilABoostEnds(const Playerinfo& player) {
  int soonest = player.DoubleIncomeTime();
  for (const auto& [multiple, seconds] : player.DicUseStrengthenItem) {
    if (seconds > 0 && (soonest <= 0 || seconds < soonest)) soonest = seconds;
  }
  return soonest > 0 ? soonest : GameTools::kEndless;
}

TopMultipleInfo BadgeAt(Node& badge) {
  return {&badge, &badge.At<Label>("lblMultiple"), &badge.At<Label>("lblTime")};
}

}  // namespace

void TopBar::Refresh() {
  OnGoldChange();
  OnDiamondChange();
  GameTimer();
}

void TopBar::InitView() {
  lblGoldValue_ = Child<Label>("GroupGold/picBg/lblValue");
  lblDiamondValue_ = Child<Label>("GroupDiamond/picBg/lblValue");
  lblIdleGoldValue_ = Child<Label>("GroupIdleGold/picBg/lblValue");
  multipleInfoArray_ = {BadgeAt(Child("GroupIdleGold/GroupMultiple")),
                        BadgeAt(Child("GroupGold/GroupMultiple"))};
}

void TopBar::RegisterEvent() {
  Listen(EventNameList::OnGoldChange, &TopBar::OnGoldChange);
  Listen(EventNameList::OnDiamondChange, &TopBar::OnDiamondChange);
  Listen(EventNameList::GameTimer, &TopBar::GameTimer);
}

void TopBar::OnGoldChange() {
  const double gold = Playerinfo::Instance().Gold();
  // What comes in while it counts moves its end rather than starting it again: at a high income the
  // gold changes every frame, and a count restarted each time would never show anything.
  if (countUp_.IsRunning() && gold >= shownGold_) {
    countTo_ = gold;
    return;
  }
  const double from = shownGold_;
  countUp_.Stop();
  if (from <= 0 || gold <= from * (1 + kCountedRise)) {
    ShowGold(gold);
    return;
  }
  countTo_ = gold;
  countUp_ = StartRoutine(CountUp(from));
}

Routine TopBar::CountUp(double from) {
  // The coins of a reward are asked for just after it is paid; a sale brings none and counts at
  // once.
  co_await NextFrame();
  const auto* const coins = ViewManager::Instance().GetView<MoneyAnimationView>();
  if (coins != nullptr && coins->GoldComing()) co_await Seconds(kFlightSeconds);
  const std::int64_t frames = Seconds(kCountSeconds).count;
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    co_await NextFrame();
    const float progress = static_cast<float>(frame) / static_cast<float>(frames);
    ShowGold(from + (countTo_ - from) * Eased(Ease::kOut, progress));
  }
}

void TopBar::ShowGold(double gold) {
  shownGold_ = gold;
  lblGoldValue_->SetText(GameTools::GoldToString(gold));
}

void TopBar::OnDiamondChange() {
  lblDiamondValue_->SetText(std::to_string(Playerinfo::Instance().Diamond()));
}

void TopBar::GameTimer() {
  const double income = NumericalFormula::GetScendGoldByMine(GameTools::NowMineId(), true);
  lblIdleGoldValue_->SetText(
      LanguageManager::Fill(text::kPerSecond, GameTools::GoldToString(income)));
  RefreshMultiple();
}

void TopBar::RefreshMultiple() {
  const Playerinfo& player = Playerinfo::Instance();
  const float multiple = player.AllMultiple();
  const std::string time = GameTools::TimeToString(SecondsUntilABoostEnds(player));
  for (const TopMultipleInfo& badge : multipleInfoArray_) {
    badge.obj->SetActive(multiple > 1);
    badge.lblMultiple->SetText("x" + GameTools::NumberToString(multiple));
    badge.lblTime->SetText(time);
  }
}

}  // namespace deepworks

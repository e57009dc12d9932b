#include "screens/main/home/top_bar.h"

#include <fmt/core.h>

#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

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
  lblGoldValue_->SetText(GameTools::GoldToString(Playerinfo::Instance().Gold()));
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
    badge.lblMultiple->SetText(fmt::format("x{:.7g}", multiple));
    badge.lblTime->SetText(time);
  }
}

}  // namespace deepworks

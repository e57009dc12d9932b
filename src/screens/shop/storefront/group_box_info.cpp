/*
 * Fills a panel with one chest's name, card count, odds and price, then sells that chest at the
 * price the panel was opened with. OnOpen stores the chest and the price, and both ShowOdds and
 * the buy handler read them back, so OnOpen has to come first. A sale spends the diamonds, adds
 * the chest to the player and shows a reward, whose callback closes the panel and opens the role
 * cards.
 */
#include "screens/shop/storefront/group_box_info.h"

#include <fmt/core.h>

#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "screens/common/diamonds.h"
#include "screens/common/rewards.h"
#include "screens/upgrade/role_cards/role_card_view.h"
#include "services/analytics/milestones.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// The first row tells of a chance, and the others of guaranteed cards.
constexpr int kChanceRow = 1;
// GroupHave4 holds the buy button, so the rows for odds end at GroupHave3.
constexpr int kLastRow = 3;

// Probability is a fraction, and the comparison is exact: 0.99 still counts as a chance.
bool IsGuaranteed(const BoxOdds& line) { return line.probability == 1; }

std::string Describe(const BoxOdds& line) {
  const std::string grade = LanguageManager::ToString(GameConfigs::DicGradeName[line.cardType]);
  const std::string count = std::to_string(line.num);
  if (IsGuaranteed(line)) return LanguageManager::Fill(text::kCardsGuaranteed, count, grade);
  // Fill puts in the count and grade, and the ### mark then takes the percentage: 0.25 is passed
  // on as 25.
  return ReplaceAll(LanguageManager::Fill(text::kCardChance, count, grade), "###",
                    GameTools::NumberToString(line.probability * 100));
}

void LogPurchase(int chest_id) {
  SDKManager::LogAdjust(AJPoint::Buy_chest);
  SDKManager::LogEvent(VOQPoint::Buy_chest);
  SDKManager::LogEvent(VOQPoint::Itemnum, std::to_string(chest_id));
  SDKManager::LogQuest(chest_id, QuestStatus::START, QuestType::MAIN, VOQPoint::Itemnum, "");
  milestone::kChestInADay.Reach();
}

}  // namespace

void GroupBoxInfo::OnOpen(const BoxItemDataItem& data, int price) {
  Owner().SetActive(true);
  data_ = &data;
  price_ = price;
  const GradeType grade = data.BoxType;
  panel_->At<Label>("GroupNum/lblNum").SetText(std::to_string(data.Data.CardCount));
  panel_->At<Label>("GroupBoxName/lblName").SetText(LanguageManager::ToString(data.Data.Name));
  panel_->At<Image>("GroupBoxName/picBg").SetColor(GameConfigs::DicGradeColor[grade]);
  panel_->At<Image>("picIcon").SetSprite(
      ResourceManager::LoadTexture(GameConfigs::DicCardIcon[grade]));
  // A Normal chest gets a title of its own, and the other grades share one.
  contents_->At<Label>("lblTitle")
      .SetText(LanguageManager::ToString(grade == GradeType::Normal ? text::kChestMayHold
                                                                    : text::kChestHolds));
  contents_->At<Label>("GroupHave4/btnBuy/lblPrice").SetText(std::to_string(price));
  ShowOdds();
}

void GroupBoxInfo::InitView() {
  panel_ = &Child("GroupInfo");
  // The inner node has the same name as its parent, so contents_ is GroupInfo/GroupInfo.
  contents_ = &panel_->At("GroupInfo");
}

void GroupBoxInfo::RegisterEvent() {
  Listen(Child<Button>("picMask")->Clicked(), &GroupBoxInfo::OnBtnCloseClick);
  Listen(contents_->At<Button>("GroupHave4/btnBuy").Clicked(), &GroupBoxInfo::OnBtnBuyClick);
}

void GroupBoxInfo::ShowOdds() const {
  const auto row_at = [this](int number) -> Node& {
    return contents_->At(fmt::format("GroupHave{}", number));
  };
  // The panel is reused, so rows left over from the chest shown before are hidden first.
  for (int number = kChanceRow; number <= kLastRow; ++number) row_at(number).SetActive(false);
  int last_guaranteed = kChanceRow;
  for (const BoxOdds& line : data_->listDes) {
    // The counter goes up before it is used, so guaranteed lines take rows 2 and 3 in list order,
    // while a chance line always goes to row 1. A list of chance, sure, sure fills rows 1, 2 and
    // 3.
    const int number = IsGuaranteed(line) ? ++last_guaranteed : kChanceRow;
    // A third guaranteed line would get number 4, which is the node of the buy button.
    if (number > kLastRow) continue;
    Node& row = row_at(number);
    row.SetActive(true);
    row.At<Label>("lblHave").SetText(Describe(line));
    row.At<Image>("picIcon").SetColor(GameConfigs::DicGradeColor[line.cardType]);
  }
}

void GroupBoxInfo::OnBtnCloseClick() {
  PlaySoundManager::PlayButtonSound();
  OnClose();
}

void GroupBoxInfo::OnBtnBuyClick() {
  // Payment comes first: if it fails, no chest is added and nothing is logged.
  if (!SpendDiamonds(price_)) return;
  PlaySoundManager::PlayButtonSound();
  Playerinfo::Instance().AddBoxItem(data_->Data.ID, 1);
  ShowReward(IconReward(ResourceManager::LoadTexture(data_->Data.Icon),
                        LanguageManager::ToString(text::kPurchased)),
             [panel = Handle<GroupBoxInfo>(this)] {
               // The panel may be gone by the time the reward calls back, and the handle then
               // tests false.
               if (!panel) return;
               panel->OnClose();
               ViewManager::Instance().OpenView<RoleCardView>(ActorType::ElevatorWorker);
             });
  LogPurchase(data_->Data.ID);
}

}  // namespace deepworks

/*
 * Turns a reward into pictures and text. A tile follows the reward's roundType: Normal shows the
 * exact picture and mostly an amount, RoundHalf only the kind, and any other value just the
 * unknown picture. GrantedPicture and GrantedText ignore roundType, since by then the reward is no
 * longer a secret.
 */
#include "screens/upgrade/expeditions/explore_rewards.h"

#include <fmt/format.h>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"
#include "screens/common/reward_icon.h"

namespace deepworks {
namespace {

using Reward = ExploreData::RewardData;
using Roll = ExploreData::RewardRoundType;

constexpr char kDiamondHeap[] = "UI_Icon_Dollar01";

// The table packer and the reading of a saved offer both make sure that the row exists.
template <typename Module>
const auto& RowOf(const Reward& reward) {
  return GetDataModule<Module>()->GetDataByID(reward.itemID)->Data;
}

// Depends on the kind alone and not on itemID, so a half-hidden tile does not tell which chest,
// coin or booster it stands for. Other kinds get an empty sprite.
AssetRef<Sprite> KindPicture(RewardType kind) {
  switch (kind) {
    case RewardType::Gold:
      return ResourceManager::LoadTextureByMainland(GameConfigs::GoldIcon);
    case RewardType::Diamond:
      return ResourceManager::LoadTextureByMainland(kDiamondHeap);
    case RewardType::Box:
      return ResourceManager::LoadTexture("UI_ICON_bx1");
    case RewardType::ScienceCoin:
      return ResourceManager::LoadTextureByMainland("ScienceCoinIcon");
    case RewardType::StrengthenItem:
      return ResourceManager::LoadTexture("UI_Icon_daoju01_b");
    default:
      return nullptr;
  }
}

// A template because gold arrives as text that is already shortened, and the other counts as plain
// numbers.
template <typename Count>
std::string Counted(const std::string& name, const Count& count) {
  return LanguageManager::Fill(text::kAmountOf, name, fmt::to_string(count));
}

}  // namespace

void ExploreRewardItem::OnRefreshItem(const Reward& reward) {
  picIcon_->Owner().SetActive(reward.roundType == Roll::Normal);
  picIcon1_->Owner().SetActive(reward.roundType == Roll::RoundHalf);
  picUnknown_->SetActive(reward.roundType != Roll::Normal);
  // Tiles are filled again for other rewards, so each group is hidden first; ShowTop then turns on
  // just the one needed. Without this a former gold tile would keep its time beside a new amount.
  for (const char* top : {"GroupTop1", "GroupTop2", "GroupTop3", "GroupTop4"}) {
    Child(top).SetActive(false);
  }
  if (reward.roundType == Roll::Normal) {
    picIcon_->SetSprite(RewardIcon(reward.rewardType, reward.itemID));
    ShowAmount(reward);
  } else if (reward.roundType == Roll::RoundHalf) {
    picIcon1_->SetSprite(KindPicture(reward.rewardType));
  }
}

void ExploreRewardItem::InitView() {
  picIcon_ = Child<Image>("picIcon");
  picIcon1_ = Child<Image>("picIcon1");
  picUnknown_ = &Child("picUnknown");
}

// What num means depends on the kind. For gold it is a number of seconds of income, shown as a
// time; for diamonds and chests it is a count. A booster shows how long it lasts and not its num.
// Kinds without a case, such as science coins, show their picture alone.
void ExploreRewardItem::ShowAmount(const Reward& reward) {
  switch (reward.rewardType) {
    case RewardType::Gold:
      return ShowTop("GroupTop1/lblTime", GameTools::TimeToString(reward.num));
    case RewardType::Diamond:
      return ShowTop(
          "GroupTop3/lblDiamond",
          LanguageManager::ToString(text::kExpeditionDiamondCount) + fmt::to_string(reward.num));
    case RewardType::Box:
      ShowTop("GroupTop4/lblLevel", LanguageManager::ToString(text::kChest));
      return ShowTop("GroupTop4/lblNum", fmt::format("x{}", reward.num));
    case RewardType::StrengthenItem:
      return ShowTop("GroupTop1/lblTime",
                     GameTools::TimeToString(RowOf<StrengthenItemDataModule>(reward).Time));
    default:
      return;
  }
}

void ExploreRewardItem::ShowTop(std::string_view label, std::string text) {
  // The label's parent is its GroupTop node, so "GroupTop1/lblTime" turns on GroupTop1. A chest
  // calls this twice for the same group, which does no harm.
  Child(label).Parent()->SetActive(true);
  Child<Label>(label)->SetText(std::move(text));
}

AssetRef<Sprite> GrantedPicture(const Reward& reward) {
  return reward.rewardType == RewardType::Diamond ? ResourceManager::LoadTexture(kDiamondHeap)
                                                  : RewardIcon(reward.rewardType, reward.itemID);
}

// Names what was received, with its count, except for a chest, which gives its name only.
std::string GrantedText(const Reward& reward) {
  switch (reward.rewardType) {
    case RewardType::Gold: {
      // The seconds become gold at the current mine's rate when the text is made: 3600 seconds at
      // a rate of 5 give 18000. The same reward can thus read differently in another mine.
      const double rate = NumericalFormula::GetScendGoldByMine(GameTools::NowMineId(), true);
      return Counted(LanguageManager::ToString(text::kGold),
                     GameTools::GoldToString(reward.num * rate));
    }
    case RewardType::Diamond:
      return Counted(LanguageManager::ToString(text::kDiamonds), reward.num);
    case RewardType::Box:
      // A chest's name is a text id that still has to be looked up, whereas a booster's name, used
      // below, is already text.
      return LanguageManager::ToString(RowOf<BoxItemDataModule>(reward).Name);
    case RewardType::ScienceCoin: {
      const int name =
          GameConfigs::DicScienceCoinName[reward.itemID - GameConfigs::ItemBeforeScienceCoins];
      return Counted(LanguageManager::ToString(name), reward.num);
    }
    case RewardType::StrengthenItem:
      return Counted(RowOf<StrengthenItemDataModule>(reward).Name, reward.num);
    default:
      return {};
  }
}

}  // namespace deepworks

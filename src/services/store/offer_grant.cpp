/*
 * Grants an offer as one unit, held together by a list of undo steps. GrantOffer adds the rewards,
 * sets the gift flag and marks the transaction, and each of these helpers records how to take its
 * change back. The checkpoint comes last and commits them together. If one of these steps throws
 * or the checkpoint fails, the undo steps run in reverse and the error goes on to the caller.
 */
#include "services/store/offer_grant.h"

#include <fmt/core.h>

#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_manager.h"
#include "economy/owed_action.h"
#include "economy/player_info.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/player_prefs_tools.h"
#include "services/store/offers.h"

namespace deepworks {
namespace {

using UndoSteps = std::vector<std::function<void()>>;

// Joins an offer's id to the getter and setter of its bought flag, so that MarkGiftBought needs no
// branch for each gift. An offer without a row, such as a diamond pack, sets no flag.
struct GiftFlag {
  int offer;
  bool (Gifts::*get)() const;
  void (Gifts::*set)(bool);
};

constexpr GiftFlag kGiftFlags[] = {
    {offer::kLimitedTimeGift, &Gifts::IsBuyLimitedTimeGiftTime,
     &Gifts::SetIsBuyLimitedTimeGiftTime},
    {offer::kDiamondGift, &Gifts::IsBuyDiamondGift, &Gifts::SetIsBuyDiamondGift},
    {offer::kBoosterGift, &Gifts::IsBuyStrengthenItemGift, &Gifts::SetIsBuyStrengthenItemGift},
    {offer::kChestGift, &Gifts::IsBuyBoxItemGift, &Gifts::SetIsBuyBoxItemGift},
    {offer::kRewardBoxGift, &Gifts::IsBuyRewardBoxItemGift, &Gifts::SetIsBuyRewardBoxItemGift},
    {offer::kResearchGift, &Gifts::IsBuyScienceCoinItemGift, &Gifts::SetIsBuyScienceCoinItemGift},
};

std::string TransactionKey(std::string_view transaction_id) {
  return fmt::format("GrantedPurchase_{}", transaction_id);
}

// Only the reward types that name a table row are looked up. Money and the other types count as
// existing, whatever their itemId.
bool Exists(const OfferReward& reward) {
  switch (reward.rewardType) {
    case RewardType::Box:
      return GetDataModule<BoxItemDataModule>()->GetDataByID(reward.itemId);
    case RewardType::StrengthenItem:
      return GetDataModule<StrengthenItemDataModule>()->GetDataByID(reward.itemId);
    case RewardType::ScienceCoin:
      return GetDataModule<ItemDataModule>()->GetDataByID(reward.itemId);
    default:
      return true;
  }
}

GrantedMoney AddRewards(const ShopConfigDataItem& offer, UndoSteps& undo) {
  Playerinfo& player = Playerinfo::Instance();
  // Sums of money round and saturate, so they are put back as they were.
  undo.emplace_back([&player, gold = player.Gold(), diamonds = player.Diamond()] {
    player.SetGold(gold);
    player.SetDiamond(diamonds);
  });
  GrantedMoney money;
  for (const OfferReward& reward : offer.listReward) {
    if (!Exists(reward)) throw std::runtime_error(fmt::format("no item {}", reward.itemId));
    const double gold = player.Grant(reward.rewardType, reward.itemId, reward.num);
    // Steps run in reverse, so these negative grants come first and the exact gold and diamond
    // amounts are restored last, over any rounding.
    undo.emplace_back([&] { player.Grant(reward.rewardType, reward.itemId, -reward.num); });
    // The gold stays empty without a gold reward. Two rewards for which Grant returns 100 and 50
    // make 150.
    if (reward.rewardType == RewardType::Gold) money.gold = money.gold.value_or(0) + gold;
    if (reward.rewardType == RewardType::Diamond) money.diamonds = true;
  }
  return money;
}

void MarkGiftBought(int offer_id, UndoSteps& undo) {
  Gifts& gifts = Playerinfo::Instance();
  for (const GiftFlag& flag : kGiftFlags) {
    if (flag.offer != offer_id) continue;
    // Buying the reward-box gift also ends its time.
    undo.emplace_back([&, bought = (gifts.*flag.get)(), seconds = gifts.RewardBoxItemGiftTime()] {
      (gifts.*flag.set)(bought);
      // Put back after the flag, because setting the flag can change the time.
      gifts.SetRewardBoxItemGiftTime(seconds);
    });
    (gifts.*flag.set)(true);
  }
}

void MarkTransaction(std::string_view transaction_id, UndoSteps& undo) {
  const std::string key = TransactionKey(transaction_id);
  PlayerPrefsTools::SetData(key, 1);
  undo.emplace_back([key] { Engine::Current().Prefs().Delete(key); });
}

}  // namespace

// GrantOffer does not look at the mark itself, so ask this before granting.
bool IsTransactionGranted(std::string_view transaction_id) {
  return PlayerPrefsTools::HasKey(TransactionKey(transaction_id));
}

GrantedMoney GrantOffer(const ShopConfigDataItem& offer, std::string_view transaction_id) {
  // The checkpoint would settle these anyway, and one of them may reload the game.
  OwedAction::SettleAll();
  GameManager& game = GameManager::Instance();
  // No reward has been added yet, so this throw needs no undo.
  if (!game.IsPlaying()) throw std::runtime_error("the game is not being played");

  UndoSteps undo;
  try {
    const GrantedMoney money = AddRewards(offer, undo);
    MarkGiftBought(offer.Data.ID, undo);
    // Marked before the checkpoint, so that the rewards and their mark belong to the same save.
    MarkTransaction(transaction_id, undo);
    if (!game.Checkpoint()) throw std::runtime_error("the game cannot be saved");
    return money;
  } catch (...) {
    for (const auto& step : undo | std::views::reverse) step();
    throw;
  }
}

}  // namespace deepworks

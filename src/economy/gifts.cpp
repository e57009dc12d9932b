/*
 * Ties the bought flags and remaining times of the gift packs to preference keys. The constructor
 * only binds the keys; LoadGifts then reads the values and takes the time away off the countdowns.
 */
#include "economy/gifts.h"

#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr int kLimitedGiftSeconds = 345600;
constexpr int kRewardBoxGiftSeconds = 3600;

// The day is part of the key, so each day has its own flags and time.
auto OfToday(const char* prefix) {
  return [prefix] { return prefix + prefs::ToDay(); };
}

}  // namespace

Gifts::Gifts()
    : diamondGift_(prefs::IsBuyDiamondGift),
      boosterGift_(prefs::IsBuyStrengthenItemGift),
      boxGift_(prefs::IsBuyBoxItemGift),
      coinGift_(prefs::IsBuyScienceCoinItemGift),
      limitedGift_(prefs::IsBuyLimitedTimeGiftTime),
      limitedGiftTime_(prefs::LimitedTimeGiftTime),
      rewardBoxOpen_(OfToday(prefs::IsCanBuyRewardBoxGift)),
      rewardBoxGift_(OfToday(prefs::IsBuyRewardBoxItemGift)),
      rewardBoxTime_(OfToday(prefs::RewardBoxItemGiftTime)) {}

void Gifts::LoadGifts(int time_away) {
  for (Stored<bool>* flag : {&diamondGift_, &boosterGift_, &boxGift_, &coinGift_, &limitedGift_,
                             &rewardBoxOpen_, &rewardBoxGift_}) {
    flag->Load();
  }
  limitedGiftTime_.Load(kLimitedGiftSeconds);
  limitedGiftTime_.Pass(time_away);
  rewardBoxTime_.Load(kRewardBoxGiftSeconds);
  // Time away counts only once today's offer is open: with 3600 seconds left, 600 away leave 3000,
  // but a closed offer keeps 3600.
  if (IsCanBuyRewardBoxGift()) rewardBoxTime_.Pass(time_away);
}

void Gifts::SetIsBuyRewardBoxItemGift(bool bought) {
  // Passing false later does not bring the time back.
  if (bought) rewardBoxTime_.Set(0);
  rewardBoxGift_.Set(bought);
}

}  // namespace deepworks

// The gift packs of the store: which have been bought, and how long the timed ones stay on offer.
#pragma once

#include "economy/stored.h"

namespace deepworks {

class Gifts {
 public:
  bool IsBuyDiamondGift() const { return diamondGift_.Get(); }
  void SetIsBuyDiamondGift(bool bought) { diamondGift_.Set(bought); }
  bool IsBuyStrengthenItemGift() const { return boosterGift_.Get(); }
  void SetIsBuyStrengthenItemGift(bool bought) { boosterGift_.Set(bought); }
  bool IsBuyBoxItemGift() const { return boxGift_.Get(); }
  void SetIsBuyBoxItemGift(bool bought) { boxGift_.Set(bought); }
  bool IsBuyScienceCoinItemGift() const { return coinGift_.Get(); }
  void SetIsBuyScienceCoinItemGift(bool bought) { coinGift_.Set(bought); }

  bool IsBuyLimitedTimeGiftTime() const { return limitedGift_.Get(); }
  void SetIsBuyLimitedTimeGiftTime(bool bought) { limitedGift_.Set(bought); }
  int LimitedTimeGiftTime() const { return limitedGiftTime_.Get(); }
  void SetLimitedTimeGiftTime(int seconds) { limitedGiftTime_.Set(seconds); }

  // The reward-box gift is offered anew each day, and buying it ends its time.
  bool IsCanBuyRewardBoxGift() const { return rewardBoxOpen_.Get(); }
  void SetIsCanBuyRewardBoxGift(bool open) { rewardBoxOpen_.Set(open); }
  bool IsBuyRewardBoxItemGift() const { return rewardBoxGift_.Get(); }
  void SetIsBuyRewardBoxItemGift(bool bought);
  int RewardBoxItemGiftTime() const { return rewardBoxTime_.Get(); }
  void SetRewardBoxItemGiftTime(int seconds) { rewardBoxTime_.Set(seconds); }

 protected:
  Gifts();
  void LoadGifts(int time_away);

 private:
  Stored<bool> diamondGift_;
  Stored<bool> boosterGift_;
  Stored<bool> boxGift_;
  Stored<bool> coinGift_;
  Stored<bool> limitedGift_;
  Countdown limitedGiftTime_;
  Stored<bool> rewardBoxOpen_;
  Stored<bool> rewardBoxGift_;
  Countdown rewardBoxTime_;
};

}  // namespace deepworks

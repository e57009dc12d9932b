/*
 * Holds the multiple and the time away, while the gold itself is kept outside the view and reached
 * through AddToOfflineOffer, OfflineOffer and PayOfflineOffer. Two answers end the offer: the
 * collect button pays it plain, and DoReward pays it multiplied after a video. Both pay first and
 * then close the view, and a closed view ignores a late DoReward.
 */
#include "screens/shop/rewards/offline_reward_view.h"

#include "economy/player_info.h"
#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/saturate.h"
#include "generated/text_ids.h"
#include "screens/common/rewards.h"
#include "screens/main/home/offline_income.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// Any multiple above this is pointed out as a stroke of luck.
constexpr int kUsualMultiple = 2;

}  // namespace

void OffLineRewardView::OnOpen(const ViewArgs& values) {
  // Tested before the base opens the view, since afterwards a first opening would look like a
  // repeated one. Opened with multiple 3 and 60 seconds, then with 5 and 30, it keeps 3 and shows
  // 90 seconds.
  if (!IsOpen()) {
    multiple_ = values.Get<int>(1);
    seconds_away_ = 0;
  }
  ViewBase::OnOpen(values);
  AddToOfflineOffer(values.Get<double>(0));
  seconds_away_ = SaturatingAdd(seconds_away_, values.GetOr(2, 0));
  Refresh();
}

void OffLineRewardView::DoReward() {
  if (!IsOpen()) return;
  PlaySoundManager::PlayButtonSound();
  // The player's attribute is added to the multiple, not multiplied with it: 2 and 0.5 give 2.5.
  const float multiple =
      static_cast<float>(multiple_) + Playerinfo::Instance().ScienceCoinAttribute.OffLineRewardGold;
  PayOfflineOffer(multiple);
  OnClose();
  ShowReward(PictureReward(picture::kGoldHeap, LanguageManager::ToString(text::kOfflineReward),
                           LanguageManager::ToString(text::kOfflineRewardMultiplied)));
  PlayCoins();
}

void OffLineRewardView::InitView() {
  panel_ = &Child("GroupOffLine");
  btnVideo_ = &panel_->At<Button>("btnVideo");
}

void OffLineRewardView::RegisterEvent() {
  Listen(panel_->At<Button>("btnCollect").Clicked(), &OffLineRewardView::OnBtnCollectClick);
  Listen(btnVideo_->Clicked(), &OffLineRewardView::OnBtnVideoClick);
}

void OffLineRewardView::Refresh() {
  const std::string multiple = std::to_string(multiple_);
  const auto with_multiple = [&multiple](int id) {
    return ReplaceAll(LanguageManager::ToString(id), "YYY", multiple);
  };
  panel_->At<Label>("picGoldBg/lblGoldValue").SetText(GameTools::GoldToString(OfflineOffer()));
  panel_->At<Label>("lblTime").SetText(GameTools::TimeToString(seconds_away_));
  panel_->At<Label>("btnVideo/Text").SetText(with_multiple(text::kOfflineCollectTimes));
  panel_->At<Label>("picGoldIcon/picRandom/Text").SetText("x" + multiple);
  panel_->At<Label>("lblRandomDes").SetText(with_multiple(text::kOfflineLuckyMultiple));
  panel_->At("picGoldIcon/picRandom").SetActive(multiple_ > kUsualMultiple);
  panel_->At("lblRandomDes").SetActive(multiple_ > kUsualMultiple);
}

void OffLineRewardView::OnBtnCollectClick() {
  PlaySoundManager::PlayButtonSound();
  // Read before the payment, so that the animation gets the offered amount whatever the payment
  // leaves behind.
  const double gold = OfflineOffer();
  PayOfflineOffer();
  PlayCoins(gold);
  OnClose();
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_3);
}

void OffLineRewardView::OnBtnVideoClick() {
  PlaySoundManager::PlayButtonSound();
  SDKManager::Instance->ShowRewardAd(VOQPoints::ADTrigger::OffLine, *btnVideo_);
}

}  // namespace deepworks

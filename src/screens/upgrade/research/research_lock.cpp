/*
 * Draws the cover over the research tree and lifts it for gold. Refresh takes its whole state from
 * saved flags and the player's gold, so it can be called at any time after InitView, and the
 * purchase ends by calling it again.
 */
#include "screens/upgrade/research/research_lock.h"

#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "framework/guide_game_state.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "generated/text_ids.h"
#include "screens/common/price_label.h"
#include "screens/common/rewards.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr double kPrice = GameConfigs::UnlockScienceCoinSpendGold;
constexpr int kLayerNeeded = 5;

bool IsAffordable() { return Playerinfo::Instance().Gold() >= kPrice; }

}  // namespace

void ResearchLock::Refresh() {
  const bool locked = !PlayerPrefsTools::GetBool(PlayerPrefsTools::OnScienceCoinUnlock);
  Owner().SetActive(locked);
  if (!locked) return;
  // The price reflects gold alone, while the button also waits for the flag of layer 5: a rich
  // player short of that layer sees an affordable price on a disabled button.
  ShowAffordable(*lblPrice_, IsAffordable());
  btnUnlock_->SetInteractable(
      IsAffordable() &&
      PlayerPrefsTools::GetBool(GuideGameState::GetOpenMinerLayerKey(kLayerNeeded)));
}

void ResearchLock::InitView() {
  btnUnlock_ = Child<Button>("btnUnlock");
  lblPrice_ = Child<Label>("Image (1)/Text");
}

void ResearchLock::RegisterEvent() {
  Listen(btnUnlock_->Clicked(), &ResearchLock::OnBtnUnlockSystemClick);
}

void ResearchLock::OnBtnUnlockSystemClick() {
  PlaySoundManager::PlayButtonSound();
  if (!IsAffordable()) return;
  Playerinfo::Instance().AddGold(-kPrice);
  // Saved before Refresh, which reads this flag to hide the cover.
  PlayerPrefsTools::SetData(PlayerPrefsTools::OnScienceCoinUnlock, true);
  Refresh();
  ShowReward(PictureReward(picture::kBoost, LanguageManager::ToString(text::kResearchUnlocked)));
  SDKManager::LogEvent(VOQPoint::ResearchComplete);
}

}  // namespace deepworks

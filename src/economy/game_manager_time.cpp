// The tick, the pause, the quit and the time away.
#include <algorithm>
#include <utility>

#include "economy/countdowns.h"
#include "economy/game_manager.h"
#include "economy/game_screens.h"
#include "economy/owed_action.h"
#include "economy/player_info.h"
#include "engine/core/guard.h"
#include "framework/saturate.h"

namespace deepworks {
namespace {

constexpr int kMostHeldTicks = 10;

template <typename Boosters>
std::vector<TimeAway::Boost> TimedBoosts(const Boosters& boosters, int double_income_seconds) {
  std::vector<TimeAway::Boost> boosts;
  for (const auto& [multiple, seconds] : boosters) {
    boosts.push_back({static_cast<float>(multiple), seconds});
  }
  boosts.push_back({Playerinfo::Instance().IncomeMultiple(), double_income_seconds});
  std::erase_if(boosts, [](const TimeAway::Boost& boost) { return boost.seconds <= 0; });
  return boosts;
}

}  // namespace

void GameManager::InitData() {
  Playerinfo& player = Playerinfo::Instance();
  player.Init();
  unpaid_ = {.boosts = TimedBoosts(player.DicUseStrengthenItemCopy, player.DoubleUpTime)};
  // Loading leaves these two unwritten, and the quit times may move before a tick writes them.
  if (const int left = player.DoubleIncomeTime(); left > 0) player.SetDoubleIncomeTime(left);
  if (const int left = player.RerollExpeditionsCDTime(); left > 0) {
    player.SetRerollExpeditionsCDTime(left);
  }
}

TimeAway GameManager::TakeTimeAway() {
  if (phase_ == Phase::kLoading) {
    phase_ = Phase::kPlaying;
    // Measured this late so that a pause during the loading counts too.
    unpaid_.seconds = GameTools::GetOffLineTime(GameTools::NowMineId(), GameTools::NowMainlandId());
  }
  return std::exchange(unpaid_, {});
}

void GameManager::OnGameTimer() {
  // A listener that fails must not cost the checkpoint.
  Guarded([this] {
    Countdowns::Tick();
    CheckVideoLevelUpView();
  });
  held_ticks_ = OwedAction::IsAnyOwed() ? held_ticks_ + 1 : 0;
  if (held_ticks_ >= kMostHeldTicks) {
    held_ticks_ = 0;
    SettleOwed();
  }
  SaveInPassing();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveInPassing();
    paused_at_ = GameTools::GetTime();
  } else if (const auto since = std::exchange(paused_at_, std::nullopt)) {
    Resume(std::max(Saturate(GameTools::GetTime() - *since), 0));
  }
}

void GameManager::Resume(int seconds_away) {
  if (IsPlaying()) {
    const Playerinfo& player = Playerinfo::Instance();
    unpaid_ = {seconds_away, TimedBoosts(player.DicUseStrengthenItem, player.DoubleIncomeTime())};
    Guarded([] { Port<GameScreens>::Get().CheckOfflineReward(); });
  }
  Countdowns::PassTimeAway(seconds_away);
}

void GameManager::OnApplicationQuit() {
  Checkpoint();
  TellIfUnsaved();
  CancelEvent();
}

}  // namespace deepworks

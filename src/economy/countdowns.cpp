/*
 * Takes elapsed seconds off the timers of the current site and of the player, either one at a time
 * through Tick or as a whole pause through PassTimeAway. Both share the Pass helpers, which read a
 * timer, subtract and write it back through its setter, so whatever the setter does at 0 also
 * happens here. The two differ in their guards and in the obstacles, which Tick leaves out.
 */
#include "economy/countdowns.h"

#include <algorithm>

#include "economy/administrators.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/mining_area.h"

namespace deepworks::Countdowns {
namespace {

namespace prefs = PlayerPrefsTools;

// The layer whose opening reveals the limited-time gift.
constexpr int kLimitedGiftLayer = 3;

template <typename Visit>
void ForEachManager(Visit visit) {
  for (const ActorType type : kActorTypes) {
    for (Administrators* admin : GameTools::GetNowActor(type)->ListAdmin()) visit(*admin);
  }
}

// A skill that ends starts its whole cooldown, however long ago it ended.
void PassManager(Administrators& admin, int seconds) {
  // The cooldown is shortened before the skill, because a skill that ends here sets a new
  // cooldown. In the other order, a pause of 10 seconds over a skill with 4 left would also cut 10
  // seconds from that new cooldown.
  admin.SetSkillCD(admin.SkillCD() - seconds);
  if (admin.SkillTime() > 0) admin.SetSkillTime(admin.SkillTime() - seconds);
}

void PassObstacles(int seconds) {
  for (Miner& layer : GameTools::GetNowActor<MiningArea>()->ListMiner()) {
    // Layers with another kind of lock do not open by waiting, so their time is left alone.
    if (layer.MineLockType() == MineLockType::OnTime) {
      layer.SetUnLockTime(layer.UnLockTime() - seconds);
    }
  }
}

void PassBoosts(Playerinfo& player, int seconds) {
  for (auto& [multiple, left] : player.DicUseStrengthenItem) {
    if (left > 0) left = std::max(left - seconds, 0);
  }
  if (const int left = player.DoubleIncomeTime(); left > 0) {
    player.SetDoubleIncomeTime(left - seconds);
  }
}

void PassLimitedGift(Playerinfo& player, int seconds) {
  if (const int left = player.LimitedTimeGiftTime(); left > 0) {
    player.SetLimitedTimeGiftTime(left - seconds);
  }
}

void PassDailyWaits(Playerinfo& player, int seconds) {
  if (const int left = player.RerollExpeditionsCDTime(); left > 0) {
    player.SetRerollExpeditionsCDTime(left - seconds);
  }
  // The gift's time runs only while it can be bought and has not been, so it stands still outside
  // that window.
  if (const int left = player.RewardBoxItemGiftTime();
      left > 0 && player.IsCanBuyRewardBoxGift() && !player.IsBuyRewardBoxItemGift()) {
    player.SetRewardBoxItemGiftTime(left - seconds);
  }
}

void PassVideoBonus(Playerinfo& player, int seconds) {
  // The wait runs only once the bonus has been taken. When it reaches 0, the setter clears this
  // flag and the count of videos.
  if (!prefs::GetBool(prefs::DoubleRewardVideoDiamonToDay)) return;
  player.SetDoubleRewardVideoDiamondRefreshTime(player.DoubleRewardVideoDiamondRefreshTime() -
                                                seconds);
}

}  // namespace

void SetAdministratorsTime(Administrators& admin) {
  // An idle manager is skipped. A manager off duty still cools down, since IsCD does not ask for
  // duty.
  if (admin.IsCD() || admin.IsUseSkill()) PassManager(admin, 1);
}

void Tick() {
  Playerinfo& player = Playerinfo::Instance();
  ForEachManager(SetAdministratorsTime);
  PassBoosts(player, 1);
  PassLimitedGift(player, 1);
  // SetTime raises OnEndExplore for 0 or less, so without the check on Time() an expedition
  // waiting to be collected would raise it again each second.
  if (ExploreData* running = player.NowExploreData(); running && running->Time() > 0) {
    running->SetTime(running->Time() - 1);
  }
  PassDailyWaits(player, 1);
  if (player.DoubleRewardVideoDiamondRefreshTime() > 0) PassVideoBonus(player, 1);
}

void PassTimeAway(int seconds) {
  Playerinfo& player = Playerinfo::Instance();
  PassBoosts(player, seconds);
  if (ExploreData* running = player.NowExploreData()) running->SetTime(running->Time() - seconds);
  ForEachManager([seconds](Administrators& admin) { PassManager(admin, seconds); });
  PassObstacles(seconds);
  // The gift's time away counts only once the flag of its layer is set.
  if (prefs::GetBool(GuideGameState::GetOpenMinerLayerKey(kLimitedGiftLayer))) {
    PassLimitedGift(player, seconds);
  }
  PassDailyWaits(player, seconds);
  PassVideoBonus(player, seconds);
}

}  // namespace deepworks::Countdowns

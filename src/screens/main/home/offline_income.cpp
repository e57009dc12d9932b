/*
 * Works out the gold earned while the player was away and either adds it at once or offers it
 * multiplied in a view. An offer is also kept in the preferences, with its continent, so that it
 * outlives a quit. AddToOfflineOffer stores it, and PayOfflineOffer clears and credits it.
 */
#include "screens/main/home/offline_income.h"

#include <algorithm>
#include <limits>

#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/view_manager.h"
#include "screens/shop/rewards/offline_reward_view.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr int kLeastSecondsForOffer = 60;
constexpr int kLeastMultiple = 2;
constexpr int kMostMultiple = 7;
constexpr float kWelcomeSeconds = 2;

// These names are keys of saved data; under a new name a stored offer would no longer be found.
constexpr char kOfferGoldKey[] = "OfflineOfferGold";
constexpr char kOfferMainlandKey[] = "OfflineOfferMainland";

// The continent that earned the offer. One that does not exist is reported, and the current one
// takes its place.
int OfferMainland() {
  const int mainland = prefs::GetInt(kOfferMainlandKey);
  if (GameTools::GetMainlandByID(mainland)) return mainland;
  Engine::Current().Prefs().ReportUnreadable(kOfferMainlandKey, "there is no such continent");
  return GameTools::NowMainlandId();
}

}  // namespace

double OfflineGold(const TimeAway& away, double gold_per_second, float card_factor,
                   float research_bonus) {
  double seconds = away.seconds;
  for (const TimeAway::Boost& boost : away.boosts) {
    // A boost counts only for the time away: with 100 seconds away and 250 left on it, 100 are
    // used. The clamp needs away.seconds to be 0 or more.
    seconds += double{boost.multiple} * std::clamp(boost.seconds, 0, away.seconds);
  }
  return gold_per_second * (seconds + (card_factor + kWelcomeSeconds + research_bonus));
}

void PayOfflineIncome() {
  Playerinfo& player = Playerinfo::Instance();
  const int site = GameTools::NowMineId();
  const TimeAway away = GameManager::Instance().TakeTimeAway();
  double gold = OfflineGold(away, NumericalFormula::GetScendGoldByMine(site, false),
                            player.CardIncomeFactor(GameTools::NowMainlandId()),
                            player.ScienceCoinAttribute.DicMineIncome[site]);
  // A site that was reset from afar has no income left, but is owed what it had earned before.
  if (gold == 0 && GameManager::MineOfflineGold() > 0) {
    // Cleared as it is taken, so this sum is paid once. A rate of 0 makes the product exactly 0,
    // which is why the test for equality works.
    gold = GameManager::MineOfflineGold();
    GameManager::SetMineOfflineGold(0);
  }
  // At 59 seconds the gold is added silently; from 60 the view opens and nothing is credited here.
  if (away.seconds >= kLeastSecondsForOffer && gold > 0) {
    // The upper bound is exclusive, so the added 1 lets 7 be drawn.
    const int multiple = GameTools::GetRandomForInt(kLeastMultiple, kMostMultiple + 1);
    ViewManager::Instance().OpenView<OffLineRewardView>(gold, multiple, away.seconds);
  } else {
    player.AddGold(gold);
  }
}

void AddToOfflineOffer(double gold) {
  // Adds to an offer that is still unpaid: 500 and then 300 leave 800, all under the continent
  // saved last.
  prefs::SetData(kOfferGoldKey, OfflineOffer() + gold);
  prefs::SetData(kOfferMainlandKey, GameTools::NowMainlandId());
}

double OfflineOffer() {
  return prefs::GetDouble(kOfferGoldKey, 0, 0, std::numeric_limits<double>::max());
}

void PayOfflineOffer(float multiple) {
  const double gold = OfflineOffer();
  if (gold <= 0) return;
  // Cleared before the gold is credited, so a second call finds 0 and pays nothing.
  prefs::SetData(kOfferGoldKey, 0.0);
  Playerinfo& player = Playerinfo::Instance();
  const int mainland = OfferMainland();
  // Credits the stored continent, which need not be the current one. An offer of 500 with a
  // multiple of 3 adds 1500.
  player.SetGoldByMainID(mainland, player.GetGoldByMainID(mainland) + gold * multiple);
}

}  // namespace deepworks

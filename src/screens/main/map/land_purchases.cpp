/*
 * Decides whether a site or continent can be bought and carries the purchase out against gold that
 * is held per continent. The checks only read; Buy changes the balance and the unlock state
 * without checking again. Buying a site also reports it, and the second site sets a guide flag and
 * a milestone as well.
 */
#include "screens/main/map/land_purchases.h"

#include <iterator>

#include "data/progress_modules.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "services/analytics/milestones.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int kSecondSite = 2;

// From the second site on.
constexpr AttributionToken kSiteTokens[] = {
    AJPoint::farmnum2,  AJPoint::farmnum3,  AJPoint::farmnum4,  AJPoint::farmnum5,
    AJPoint::farmnum6,  AJPoint::farmnum7,  AJPoint::farmnum8,  AJPoint::farmnum9,
    AJPoint::farmnum10, AJPoint::farmnum11, AJPoint::farmnum12, AJPoint::farmnum13,
    AJPoint::farmnum14, AJPoint::farmnum15};

double GoldOf(int mainland_id) { return Playerinfo::Instance().GetGoldByMainID(mainland_id); }

// Writes the balance less the price; it does not test whether the gold is enough.
void Pay(int mainland_id, double price) {
  Playerinfo::Instance().SetGoldByMainID(mainland_id, GoldOf(mainland_id) - price);
}

}  // namespace

bool IsMainlandOpen(const MineDataItem& site) {
  const MainlandDataItem* const continent = GameTools::GetMainlandByID(site.MainlandId);
  return continent && continent->IsUnlock();
}

bool CanAfford(const MineDataItem& site) { return GoldOf(site.MainlandId) >= site.UnlockValue; }

// UnlockCurrency is the id of the continent whose gold pays, not of the one for sale. Gold equal
// to the price is enough.
bool CanAfford(const MainlandDataItem& continent) {
  return GoldOf(continent.Data.UnlockCurrency) >= continent.UnlockValue;
}

// The test for an empty list matters to Buy, which opens the front site of the list.
bool CanBuy(const MainlandDataItem& continent) {
  return !continent.IsUnlock() && !continent.ListMine.empty() && CanAfford(continent) &&
         GameTools::IsAllUnlockByMainland(continent.Data.UnlockCurrency);
}

void Buy(MineDataItem& site) {
  // It opens first, so that those who hear of the gold find it bought.
  site.SetIsUnlock(true);
  Pay(site.MainlandId, site.UnlockValue);
  PlaySoundManager::Play(sound::kUnlockMine);
  ADJustLog(site.Data.ID);
  if (site.Data.ID != kSecondSite) return;
  PlayerPrefsTools::SetOnce(GuideGameState::UnlockSecondMiner);
  milestone::kSiteInADay.ReachThen(milestone::kSiteInTwoDays);
}

void Buy(MainlandDataItem& continent) {
  PlaySoundManager::Play(sound::kUnlockMainland);
  Pay(continent.Data.UnlockCurrency, continent.UnlockValue);
  continent.SetIsUnlock(true);
  // The first site opens directly, without a price of its own.
  continent.ListMine.front()->SetIsUnlock(true);
}

void ADJustLog(int mine_id) {
  // The table starts at site 2, so site 2 gives index 0 and site 15 gives 13, the last entry. Site
  // 1 gives -1 and is skipped, as is any id above 15.
  const int index = mine_id - kSecondSite;
  if (index < 0 || index >= std::ssize(kSiteTokens)) return;
  const AttributionToken token = kSiteTokens[index];
  if (PlayerPrefsTools::HasKey(token)) return;
  RidorSdkUtil::SetLog(token);
  SDKManager::LogAdjust(token);
}

}  // namespace deepworks

/*
 * Reads and writes the player's currencies in the stored preferences. Gold and research coins are
 * kept under a key for each continent and fetched anew at each call, while diamonds sit in a
 * stored value that the load fills. Gold and diamonds are overwritten with a new amount, whereas
 * the research counters addressed by continent take a change. Events are raised after the write,
 * so a listener that reads back finds the new amount.
 */
#include "economy/purse.h"

#include <algorithm>
#include <limits>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr int kMostCount = std::numeric_limits<int>::max();

void AddToCount(const std::string& key, int count) {
  // The sum is held within the range of an int and then raised to 0 if need be: 5 coins and a
  // change of -8 leave 0, not -3.
  prefs::SetData(key, std::max(0, SaturatingAdd(prefs::GetInt(key), count)));
}

// No play leaves a count of coins below nothing, so a load that finds one has the read within
// the range report and drop it: the continent has what a new game has.
void DropBelowNothing(int mainland_id) {
  for (const std::string& key : {prefs::GetPlayerInfo_ScienceCoin(mainland_id),
                                 prefs::GetPlayerInfo_BuyScienceCoinCont(mainland_id),
                                 prefs::GetPlayerInfo_ConsumeScienceCoin(mainland_id)}) {
    prefs::GetInt(key, 0, 0, kMostCount);
  }
}

}  // namespace

Purse::Purse() : diamond_(prefs::PlayerInfo_Diamond) {}

void Purse::LoadPurse() {
  diamond_.Load();
  if (const auto* const continents = GetDataModule<MainlandDataModule>()) {
    for (const MainlandDataItem& continent : continents->listData) {
      DropBelowNothing(continent.Data.ID);
    }
  }
  // Writes the current continent's coins back only after the checks above, so the count announced
  // is the one they left.
  SetScienceCoin(ScienceCoin());
}

double Purse::Gold() const { return GetGoldByMainID(GameTools::NowMainlandId()); }

void Purse::SetGold(double amount) { SetGoldByMainID(GameTools::NowMainlandId(), amount); }

double Purse::GetGoldByMainID(int mainland_id) const {
  // A continent with no stored gold reads as its own starting amount, which is not written here.
  return prefs::GetDouble(prefs::PlayerInfo_GoldByMain(mainland_id),
                          GameConfigs::DicNormalGoldByMainland[mainland_id]);
}

void Purse::SetGoldByMainID(int mainland_id, double amount) {
  prefs::SetData(prefs::PlayerInfo_GoldByMain(mainland_id), amount);
  Raise(EventNameList::OnGoldChange, amount);
}

void Purse::SetDiamond(int count) {
  // The comparison needs the old count, so it has to come before the write. Spending and an
  // unchanged count are silent.
  if (count > Diamond()) PlaySoundManager::Play(sound::kGetDiamond);
  diamond_.Set(count);
  Raise(EventNameList::OnDiamondChange, count);
}

// Going through the setter gives a gain its sound and event. The sum stops at the limits of an int
// instead of wrapping.
void Purse::AddDiamond(int count) { SetDiamond(SaturatingAdd(Diamond(), count)); }

int Purse::ScienceCoin() const { return GetScienceCoin(GameTools::NowMainlandId()); }

void Purse::SetScienceCoin(int count) {
  prefs::SetData(prefs::PlayerInfo_ScienceCoin(), count);
  Raise(EventNameList::OnScienceCoinChange, GameTools::NowMainlandId());
}

int Purse::GetScienceCoin(int mainland_id) const {
  return prefs::GetInt(prefs::GetPlayerInfo_ScienceCoin(mainland_id));
}

void Purse::AddScienceCoin(int mainland_id, int count) {
  AddToCount(prefs::GetPlayerInfo_ScienceCoin(mainland_id), count);
  Raise(EventNameList::OnScienceCoinChange, mainland_id);
}

int Purse::GetBuyScienceCoinCont(int mainland_id) const {
  return prefs::GetInt(prefs::GetPlayerInfo_BuyScienceCoinCont(mainland_id));
}

void Purse::SetBuyScienceCoinCont(int mainland_id, int add_count) {
  // Despite the name, the argument is a change to the count and not the new count.
  AddToCount(prefs::GetPlayerInfo_BuyScienceCoinCont(mainland_id), add_count);
  Raise(EventNameList::OnScienceCoinBuyContChange, mainland_id);
}

int Purse::GetConsumeScienceCoin(int mainland_id) const {
  return prefs::GetInt(prefs::GetPlayerInfo_ConsumeScienceCoin(mainland_id));
}

void Purse::AddConsumeScienceCoin(int mainland_id, int count) {
  // Unlike the other two counters, this one raises no event.
  AddToCount(prefs::GetPlayerInfo_ConsumeScienceCoin(mainland_id), count);
}

}  // namespace deepworks

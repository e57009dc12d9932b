/*
 * Serves the prestige count of each site from a map that is filled on demand from the stored
 * preferences. The first request for a site reads and checks its stored count, and later ones are
 * answered from memory. A write goes to both map and storage. The current site's count is also
 * held apart, and a write by site id leaves that copy as it was.
 */
#include "economy/prestige_counts.h"

#include <algorithm>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace {

// A stored count that the site has no step for gives way to the nearest step.
int ReadCount(int mine_id) {
  const std::string key = PlayerPrefsTools::PlayerInfo__ResetGameCountByMine(mine_id);
  const int stored = PlayerPrefsTools::GetInt(key);
  const auto* const table = GetDataModule<ResetGameDataModule>();
  const auto* const steps = table ? table->DicMineResetGameData.Find(mine_id) : nullptr;
  if (!steps || table->GetDataByCount(mine_id, stored)) return stored;

  int count = 0;
  for (const ResetGameDataItem* step : *steps) {
    // The greatest step below the stored count wins: with steps 1, 2 and 3, a stored 7 becomes 3
    // and a stored -4 becomes 0.
    if (step->Data.ResetCount < stored) count = std::max(count, step->Data.ResetCount);
  }
  Engine::Current().Prefs().ReportUnreadable(key, "the site has no such prestige step");
  PlayerPrefsTools::SetData(key, count);
  return count;
}

}  // namespace

void PrestigeCounts::LoadPrestigeCounts() {
  // Must come first, or the next line would answer from the old map.
  counts_.clear();
  resetGameCount_ = GetResetGameCount(GameTools::NowMineId());
}

void PrestigeCounts::SetResetGameCount(int count) {
  resetGameCount_ = count;
  SetResetGameCount(GameTools::NowMineId(), count);
}

int PrestigeCounts::GetResetGameCount(int mine_id) const {
  const auto [entry, is_new] = counts_.try_emplace(mine_id);
  if (is_new) entry->second = ReadCount(mine_id);
  return entry->second;
}

void PrestigeCounts::SetResetGameCount(int mine_id, int count) {
  counts_[mine_id] = count;
  PlayerPrefsTools::SetData(PlayerPrefsTools::PlayerInfo__ResetGameCountByMine(mine_id), count);
}

}  // namespace deepworks

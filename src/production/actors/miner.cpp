/*
 * Keeps the state of one layer and turns changes to it into events, guide flags and analytics. A
 * saved layer goes through the same setters as one in play, with isInit_ holding back what belongs
 * to real progress: the level's cap, event and report, the start of a countdown, the count of open
 * layers and the check for managers. The events for stock and manager are raised even then.
 */
#include "production/actors/miner.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "economy/player_info.h"
#include "economy/quit_times.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"
#include "production/actors/actor.h"
#include "production/actors/workplace_rules.h"
#include "services/analytics/event_points.h"

namespace deepworks {
namespace {

// The order in which GetSaveStr writes the fields; the two must change together.
enum Field { kLayer, kState, kCountdown, kStock, kAdmin, kLevel, kFieldCount };

constexpr ActorType kDiggers = ActorType::MiningArea;
// The levels at which the guide reveals the managers, and then the next layer.
constexpr int kManagersLevel = 5;
constexpr int kNextLayerLevel = 10;

MineLockType ReadState(const SavedFields& fields) {
  return static_cast<MineLockType>(
      fields.Int(kState, 0, static_cast<int>(MineLockType::Unlock)).value_or(0));
}

}  // namespace

// The flag is false by default, for layers made by number, so it is switched on before SetData
// runs. It is off again when MiningArea copies the layer into its place, and the copy behaves as
// one in play.
Miner::Miner(std::string_view saved, const Actor& diggers) : isInit_(true) {
  SetData(saved, diggers);
  isInit_ = false;  // NOLINT(cppcoreguidelines-prefer-member-initializer): the load ends
}

// A loaded level is stored as it is, since ReadLevel has already capped it. The guide's levels are
// compared with >=, so a jump from 4 to 12 sets both flags.
void Miner::SetLevel(int level) {
  level_ = level;
  if (isInit_) return;
  level_ = CapLevel(kDiggers, level);
  Raise(EventNameList::OnMineLevelUp, layer_);
  if (level_ >= kManagersLevel) PlayerPrefsTools::SetOnce(GuideGameState::IsMinerLevelFive());
  if (level_ >= kNextLayerLevel) PlayerPrefsTools::SetOnce(GuideGameState::IsMinerLevelTen());
  ReportLevel(VOQPoint::farmerlevel, fmt::format("{}_{}", GameTools::NowMineId(), layer_), level_);
}

// Each call with Unlock outside loading adds an open layer to the current site, even if the layer
// was open before, so call it once for each opening. Loading only stores the state, because the
// countdown is read from its own field.
void Miner::SetMineLockType(deepworks::MineLockType state) {
  mineLockType_ = state;
  if (isInit_) return;
  if (state == deepworks::MineLockType::OnTime) SetUnLockTime(ObstacleSeconds());
  if (MineDataItem* site = GameTools::GetNowMine(); site && IsOpen()) {
    site->SetNowLayerCount(site->NowLayerCount() + 1);
  }
}

void Miner::SetUnLockTime(int seconds) { unLockTime_ = std::max(seconds, 0); }

void Miner::SetCumulativeMine(double stock) {
  cumulativeMine_ = stock;
  Raise(EventNameList::MinerWorkComplete, layer_);
}

void Miner::SetNowWorkAdmin(Administrators* admin) {
  nowWorkAdmin_ = admin;
  if (admin && !isInit_) CheckFullyManaged();
  Raise(EventNameList::OnNowAdminChange, {kDiggers, layer_});
}

const WorkerDataModule* Miner::DataTemp() const { return LevelTable(kDiggers); }

const WorkerDataItem* Miner::GetDataTempByLevel(int level) const {
  return LevelRow(kDiggers, level);
}

const MineLayerInfoDataItem* Miner::LayerDataTemp() const {
  const auto* layers = GetDataModule<MineLayerInfoDataModule>();
  return layers ? layers->GetDataByLayer(layer_) : nullptr;
}

std::string Miner::GetSaveStr() const {
  return fmt::format("{},{},{},{},{},{}", layer_, static_cast<int>(mineLockType_), unLockTime_,
                     SavedNumber(cumulativeMine_), SavedAdminId(nowWorkAdmin_), level_);
}

// The order matters: ObstacleSeconds finds its row by layer_, and the fallback for the countdown
// depends on the state. A layer number that cannot be read becomes 0, for which MiningArea has no
// place.
void Miner::SetData(std::string_view saved, const Actor& diggers) {
  const SavedFields fields = SiteFields(saved, ',');
  if (!fields.Require(kFieldCount)) return;
  layer_ = fields.Int(kLayer).value_or(0);
  SetMineLockType(ReadState(fields));
  // A countdown that cannot be read is the whole obstacle's, which then never clears early.
  const int whole = mineLockType_ == deepworks::MineLockType::OnTime ? ObstacleSeconds() : 0;
  SetUnLockTime(fields.Int(kCountdown, 0, std::numeric_limits<int>::max()).value_or(whole));
  SetCumulativeMine(ReadStock(fields, kStock));
  SetNowWorkAdmin(ReadWorkingAdmin(fields, kAdmin, diggers));
  // The floor in SetUnLockTime ends a countdown that ran out meanwhile: 600 seconds left and 1000
  // owed give 0.
  if (unLockTime_ > 0) {
    SetUnLockTime(unLockTime_ -
                  QuitTimes::SecondsOwedByCountdowns(diggers.MineID(), diggers.MainlandID()));
  }
  SetLevel(ReadLevel(fields, kLevel, kDiggers));
}

// The product is taken in single precision, where 3600 times 0.9 is 3240 and not just below it.
int Miner::ObstacleSeconds() const {
  const MineLayerInfoDataItem* row = LayerDataTemp();
  if (!row) return 0;
  const float factor = Playerinfo::Instance().ScienceCoinAttribute.RemoveObsTime;
  // Part of a second is dropped: 125 times 0.9 gives 112.
  return Saturate(std::floor(static_cast<float>(row->Data.RemoveObstaclesTime) * factor));
}

}  // namespace deepworks

/*
 * Turns bought research levels into bonuses and keeps both in the saved game. The load builds the
 * node list from the saved text and fills it up from the research table, and raising a node by one
 * level applies that level's row to the bonus record and, for double income, to the player record
 * as well. Bonuses are not derived from the node levels again, so the two are stored apart and a
 * reset has to clear both. Level changes stay in memory until the list is saved.
 */
#include "economy/research.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/data_module_manager.h"
#include "data/upgrade_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "framework/event_names.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"

namespace deepworks {
namespace {

constexpr std::string_view kKey = PlayerPrefsTools::ListScienceCoinData;
constexpr std::array kMainlands = {1, 2, 3};

enum Field { kId, kUnlocked, kLevel, kFieldCount };

const ScienceCoinDataModule& Table() { return *GetDataModule<ScienceCoinDataModule>(); }

// A step on a double-income time adds the whole time again, at the factor reached.
int Lengthened(int seconds, float factor, int normal_seconds) {
  // With a factor of 1.5 and a normal time of 600, a time of 600 grows by 900 to 1500. The sum
  // stops at the limit of an int.
  return SaturatingAdd(seconds, Saturate(std::floor(factor * static_cast<float>(normal_seconds))));
}

// Gains are added and costs or waits are subtracted, so the table holds positive values for both.
// Each call adds its value again, so a step must be applied once only.
void Apply(const ScienceCoinDataItem& step, Playerinfo& player) {
  ScienceCoinAttribute& bonus = player.ScienceCoinAttribute;
  const float value = step.Data.ActionValue;
  const auto add_for_actors = [&step](BonusMap<ActorType>& factors, float change) {
    for (const ActorType actor : step.listActionActor) factors.Add(actor, change);
  };
  using enum ScienceCoinActionType;
  switch (step.ActionType) {
    case MineIncome:
      // Each site that the step lists gets the whole value; it is not shared out.
      for (const int site : step.listActionRound) bonus.DicMineIncome.Add(site, value);
      break;
    case RemoveObsTime:
      bonus.RemoveObsTime -= value;
      break;
    case RemoveObsSpend:
      bonus.RemoveObsSpend -= value;
      break;
    case DoubleVideoTime:
      // The factor has to rise first, because the time below is lengthened by the factor reached.
      bonus.DoubleVideoTime += value;
      player.SetAddDoubleIncomeTimeValue(Lengthened(player.AddDoubleIncomeTimeValue(),
                                                    bonus.DoubleVideoTime,
                                                    GameConfigs::NormalAddDoubleIncomeTimeValue));
      break;
    case DoubleVideoIncome:
      player.SetIncomeMultiple(player.IncomeMultiple() + value);
      break;
    case DoubleVideoMaxTime:
      bonus.DoubleVideoMaxTime += value;
      player.SetMaxDoubleIncomeTime(Lengthened(player.MaxDoubleIncomeTime(),
                                               bonus.DoubleVideoMaxTime,
                                               GameConfigs::NormalMaxDoubleIncomeTime));
      break;
    case ResetGameSpend:
      bonus.ResetGameSpend -= value;
      break;
    case OffLineRewardGold:
      bonus.OffLineRewardGold += value;
      break;
    case AdmiMoveSpeed:
      add_for_actors(bonus.DicAdmiMoveSpeed, value);
      break;
    case AdmiWorkSpeed:
      add_for_actors(bonus.DicAdmiWorkSpeed, value);
      break;
    case AdmiWorkAbility:
      add_for_actors(bonus.DicAdmiWorkAbility, value);
      break;
    case AdmiSkillTime:
      add_for_actors(bonus.DicAdmiSkillTime, value);
      break;
    case AdmiCDTime:
      add_for_actors(bonus.DicAdmiCDTime, -value);
      break;
    case HireAdminSpend:
      bonus.HireAdminSpend -= value;
      break;
    case AdmiLevelUpSpend:
      add_for_actors(bonus.DicAdmiLevelUpSpend, -value);
      break;
  }
}

}  // namespace

// An id that the table lacks leaves the rows null, which is how the list builder tells that the
// node must be left out.
ScienceCoinData::ScienceCoinData(int id) : id_(id), dicDataTemp_(Table().GetDataListByID(id)) {}

void ScienceCoinData::SetData(std::string_view text) {
  const SavedFields fields(kKey, text, ',');
  if (fields.Count() != kFieldCount) return fields.Report("not a research node");
  const std::optional<int> id = fields.Int(kId);
  if (!id) return;
  if (!Table().GetDataListByID(*id)) return fields.Report("no such research node");

  *this = ScienceCoinData(*id);
  isUnlock_ = fields.Flag(kUnlocked);
  level_ = fields.Int(kLevel, 0, std::numeric_limits<int>::max()).value_or(0);
  // Level 0 is the start and needs no row, so only a higher level is checked.
  if (level_ > 0 && !RowAt(level_)) {
    fields.Report("no such research level");
    // Falls back to the highest level that has a row below the saved one. With rows 1, 2 and 5, a
    // saved 4 finds 5 as the next row above and becomes 2. With no lower row the level becomes 0.
    const auto above = dicDataTemp_->upper_bound(level_);
    level_ = above == dicDataTemp_->begin() ? 0 : std::prev(above)->first;
  }
}

std::string ScienceCoinData::GetSaveStr() const {
  return fmt::format("{},{:d},{};", id_, isUnlock_, level_);
}

const ScienceCoinDataItem* ScienceCoinData::RowAt(int level) const {
  return dicDataTemp_ ? FindMapped(*dicDataTemp_, level) : nullptr;
}

void ScienceCoinData::SetLevel(int level) {
  if (level_ == 0) SetIsUnlock(true);
  // Has to run before the level changes, since it looks up the row above the current level. A jump
  // from 1 to 3 or a step down sets the level without touching the bonuses.
  if (level == level_ + 1) AddAttribute();
  level_ = level;
}

void ScienceCoinData::SetIsUnlock(bool unlocked) {
  isUnlock_ = unlocked;
  Raise(EventNameList::OnScienceCoinUnlock);
}

void ScienceCoinData::AddAttribute() const {
  // At the top level there is no next row, and nothing is given.
  if (const auto* const step = GetNextDataTempLevel()) Apply(*step, Playerinfo::Instance());
}

// The pointer leads into the list and is void once the list is rebuilt by a load or a reset.
ScienceCoinData* Research::GetScienceCoinDataByID(int id) {
  const auto found = std::ranges::find(listScienceCoinData, id, &ScienceCoinData::Id);
  return found == listScienceCoinData.end() ? nullptr : &*found;
}

void Research::ResetScienceCoin() {
  // The text must be emptied before the rebuild, which would otherwise bring the old levels back.
  PlayerPrefsTools::SetData(kKey, "");
  GetScienceCoinData();
  Purse& purse = Playerinfo::Instance();
  for (const int mainland : kMainlands) {
    const int spent = purse.GetConsumeScienceCoin(mainland);
    purse.AddScienceCoin(mainland, spent);
    // Adding the negated amount brings the spent count to 0, so a second reset refunds nothing: 30
    // spent become 30 more held and 30 - 30 = 0 spent.
    purse.AddConsumeScienceCoin(mainland, SaturatingSubtract(0, spent));
  }
  PlayerPrefsTools::SetData(PlayerPrefsTools::ScienceCoinAttribute, "");
  // The record in memory has to be cleared too, because later loads do not read the stored one
  // again.
  ScienceCoinAttribute = {};
}

void Research::LoadResearch() {
  GetScienceCoinData();
  if (!std::exchange(bonuses_loaded_, true)) ScienceCoinAttribute = ScienceCoinAttribute::Load();
}

void Research::GetScienceCoinData() {
  listScienceCoinData.clear();
  const auto add = [this](const ScienceCoinData& node) {
    // The first node with an id wins. Saved records are therefore added before the table's blank
    // nodes, which then fill only the gaps.
    if (node.DicDataTemp() && !GetScienceCoinDataByID(node.Id()))
      listScienceCoinData.push_back(node);
  };
  const std::string text = PlayerPrefsTools::GetString(kKey);
  for (const std::string_view record : SavedRecords(text, ';')) add(ScienceCoinData(record));
  // A node that the text lacks must still be there to be researched.
  for (const auto& [id, rows] : Table().dicData) add(ScienceCoinData(id));
}

void Research::SaveScienceCoinData() const {
  std::string text;
  for (const ScienceCoinData& node : listScienceCoinData) text += node.GetSaveStr();
  PlayerPrefsTools::SetData(kKey, std::move(text));
}

}  // namespace deepworks

/*
 * Builds the records that the level-up rows display. Each kind of actor has a constant table of
 * rows, and each row names a stat, which carries the function that writes its value as text.
 * `StatRows` calls that function twice, for the present level and for the target, so both columns
 * are formatted alike and can be compared as text.
 */
#include "screens/upgrade/level_up/stat_rows.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "data/production_modules.h"
#include "economy/numerical_formula.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "generated/text_ids.h"
#include "production/actors/actor.h"

namespace deepworks {
namespace {

using GameTools::GoldToString;

// The result is dereferenced unchecked, so the level must have a row in the actor's table.
const WorkerDataItem& LevelRow(Workplace place, int level) {
  return *GameTools::GetNowActor(place.actor)->GetDataTempByLevel(level);
}

std::string OutputText(Workplace place, int level) {
  return LanguageManager::Fill(text::kPerSecond, GoldToString(NumericalFormula::GetAllWorkerAbility(
                                                     place.actor, place.layer, level)));
}

std::string LoadText(Workplace place, int level) {
  return GoldToString(NumericalFormula::GetWorkerAbility(place.actor, place.layer, level));
}

std::string WorkSpeedText(Workplace place, int level) {
  return LanguageManager::Fill(text::kPerSecond, GoldToString(NumericalFormula::GetWorkSpeed(
                                                     place.actor, place.layer, level, true)));
}

// Rounds to tenths before formatting: 2.25 becomes 22.5, then 23, and prints as 2.3, where
// formatting alone would print 2.2. The manager of the place has a part in the speed.
std::string MoveSpeedText(Workplace place, int level) {
  const Administrators* const admin = GameTools::GetNowActor(place.actor)->AdminAt(place.layer);
  // Halves go up, whichever side of them the float happens to lie.
  return fmt::format("{:.1f}", std::round(LevelRow(place, level).GetMoveSpeed(admin) * 10) / 10);
}

std::string WorkersText(Workplace place, int level) {
  return fmt::to_string(LevelRow(place, level).Data.WorkerCount);
}

// What a stat needs wherever it appears: its text for a level, whether the gold icon stands beside
// it, and the skill that lights it.
struct Stat {
  std::string (*text)(Workplace place, int level);
  bool is_gold;
  SkillType skill;
};

// Output and load name the same skill, so both rows light up together while it runs.
constexpr Stat kOutput{OutputText, true, SkillType::WorkerAbility};
constexpr Stat kLoad{LoadText, true, SkillType::WorkerAbility};
constexpr Stat kWorkSpeed{WorkSpeedText, true, SkillType::WorkSpeed};
constexpr Stat kMoveSpeed{MoveSpeedText, false, SkillType::MoveSpeed};
// No skill adds workers, and this is the one that never lights a row.
constexpr Stat kWorkers{WorkersText, false, SkillType::LevelUpCost};

struct Row {
  const char* icon;
  int caption;
  Stat stat;
};

// The order of a table is the order of the records, and so of the rows on the screen.
constexpr Row kDiggerRows[] = {
    {"UI_Icon_Skill06", text::kStatTotalOutput, kOutput},
    {"UI_Icon_Skill14", text::kStatDiggerCount, kWorkers},
    {"UI_Icon_Skill12", text::kStatWalkingSpeed, kMoveSpeed},
    {"UI_Icon_Skill10", text::kStatDiggingSpeed, kWorkSpeed},
    {"UI_Icon_Skill13", text::kStatDiggerLoad, kLoad},
};
// One row fewer than the others: the lift has no count of workers.
constexpr Row kLiftRows[] = {
    {"UI_Icon_Skill16", text::kStatTotalTransport, kOutput},
    {"UI_Icon_Skill07", text::kStatLiftLoad, kLoad},
    {"UI_Icon_Skill08", text::kStatLiftSpeed, kMoveSpeed},
    {"UI_Icon_Skill09", text::kStatLiftLoadingSpeed, kWorkSpeed},
};
constexpr Row kStorehouseRows[] = {
    {"UI_Icon_Skill16", text::kStatTotalTransport, kOutput},
    {"UI_Icon_Skill11", text::kStatPorterCount, kWorkers},
    {"UI_Icon_Skill15", text::kStatPorterLoad, kLoad},
    {"UI_Icon_Skill17", text::kStatPorterLoadingSpeed, kWorkSpeed},
    {"UI_Icon_Skill18", text::kStatWalkingSpeed, kMoveSpeed},
};

// Whatever is neither diggers nor lift gets the storehouse's rows. The spans point to constants of
// static lifetime, so they may be returned.
std::span<const Row> RowsOf(ActorType actor) {
  if (actor == ActorType::MiningArea) return kDiggerRows;
  if (actor == ActorType::ElevatorWorker) return kLiftRows;
  return kStorehouseRows;
}

}  // namespace

std::vector<LevelUpItemValue::LevelUpItemValueData> StatRows(Workplace place, int level,
                                                             int target) {
  std::vector<LevelUpItemValue::LevelUpItemValueData> records;
  // If the target equals the level, both texts come out the same in every record, and the row
  // fades them.
  for (const auto& [icon, caption, stat] : RowsOf(place.actor)) {
    records.push_back({
        .iconName = icon,
        .name = LanguageManager::ToString(caption),
        .value = stat.text(place, level),
        .goldIconName = stat.is_gold ? "1" : "0",
        .addValue = stat.text(place, target),
        .skillType = stat.skill,
    });
  }
  return records;
}

}  // namespace deepworks

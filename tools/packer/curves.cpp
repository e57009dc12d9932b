/*
 * Turns short descriptions of growth into full level tables for three kinds of worker. A Curve
 * gives a table's first values and length, and its Stages say how the values grow from a given
 * level on. Generator reads both sheets, checks the rows of one table at a time and then climbs
 * from level to level, judging each new row. Refusals gather in the shared Sources, and once there
 * is one, no further table is climbed, though its rows are still checked.
 */
#include "packer/curves.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <utility>

#include "data/cells.h"
#include "packer/sheet.h"

namespace packer {
namespace {

using deepworks::ColumnVisitor;
using deepworks::WorkerLevelRow;

constexpr int kMostLevels = 10'000;
// The upper bound for a stage's WorkerCount.
constexpr int kMostFigures = 5;
// Leaves room below the range of a double for every multiplier of the game.
constexpr double kLargestValue = 1e180;

// A text that does not parse counts as 0, which is below the least value allowed for the first
// cost, the first ability and the cost growth.
double ValueOf(const std::string& cell) { return deepworks::ParseNumberText(cell).value_or(0); }

// A column in double precision, since its error would grow with every level.
void Precise(ColumnVisitor& visit, std::string_view name, double& field) {
  std::string cell;
  visit.NumberText(name, cell);
  field = ValueOf(cell);
}

struct Curve {
  std::string table;
  int max_level = 0;
  double first_cost = 0;
  double first_ability = 0;
  double ability_step = 0;

  void Columns(ColumnVisitor& visit) {
    visit.String("Table", table);
    visit.Integer("MaxLevel", max_level);
    Precise(visit, "FirstCost", first_cost);
    Precise(visit, "FirstAbility", first_ability);
    Precise(visit, "AbilityStep", ability_step);
  }
};

struct Stage {
  std::string table;
  int level = 0;
  double cost_growth = 0;
  double ability_growth = 0;
  int worker_count = 0;
  float move_speed = 0;
  double ability_jump = 0;
  int diamond = 0;
  int every = 0;

  void Columns(ColumnVisitor& visit) {
    visit.String("Table", table);
    visit.Integer("Level", level);
    Precise(visit, "CostGrowth", cost_growth);
    Precise(visit, "AbilityGrowth", ability_growth);
    visit.Integer("WorkerCount", worker_count);
    visit.Float("MoveSpeed", move_speed);
    Precise(visit, "AbilityJump", ability_jump);
    visit.Integer("Diamond", diamond);
    visit.Integer("Every", every);
  }

  // The stage's first level is a milestone and then each further step of Every: level 11 with
  // Every 10 gives 11, 21, 31 while the stage lasts. Level 1 is never one. With Every at 0 only
  // the first level counts, and the test before the remainder prevents a division by zero.
  bool IsMilestone(int at) const {
    return at > 1 && (at == level || (every > 0 && (at - level) % every == 0));
  }
};

// Rounds to a whole number and keeps six significant digits: 2.5 becomes 3, and 1234567 becomes
// 1.23457e+06.
std::string WholeNumberText(double value) { return fmt::format("{:.6g}", std::round(value)); }

class Generator {
 public:
  explicit Generator(Sources& sources)
      : sources_(sources),
        curves_(ReadSheet<Curve>(sources, "tables/curves.csv")),
        stages_(ReadSheet<Stage>(sources, "tables/curve_stages.csv")) {}

  template <typename Row>
  std::vector<Row> Generate() {
    // Notes the name for CheckTableNames, which must run after the last call of Generate, or it
    // would refuse the rows of tables still to come.
    tables_.insert(Row::data_file);
    std::vector<Row> rows;
    for (const WorkerLevelRow& level : Levels(Row::data_file)) rows.push_back(Row{level});
    return rows;
  }

  // Refuses the rows that name none of the tables generated.
  void CheckTableNames() {
    for (const Curve& curve : curves_.rows) {
      Require(tables_.contains(curve.table), curve, "Table", "there is no such level table");
    }
    for (const Stage& stage : stages_.rows) {
      Require(tables_.contains(stage.table), stage, "Table", "there is no such level table");
    }
  }

 private:
  Place PlaceOf(const Curve& curve) const { return curves_.PlaceOf(curve); }
  Place PlaceOf(const Stage& stage) const { return stages_.PlaceOf(stage); }

  template <typename Row>
  bool Require(bool holds, const Row& row, std::string_view column, std::string_view reason) {
    if (!holds) sources_.Refuse(PlaceOf(row), column, reason);
    return holds;
  }

  // The pointers lead into the sheet's own rows, which stay in place because the generator holds
  // its sheets as const. A table without rows is refused without a line, as there is none to name.
  template <typename Row>
  std::vector<const Row*> RowsOf(const Sheet<Row>& sheet, std::string_view table) {
    std::vector<const Row*> rows;
    for (const Row& row : sheet.rows) {
      if (row.table == table) rows.push_back(&row);
    }
    if (rows.empty()) sources_.Refuse({sheet.file}, "Table", fmt::format("{} has no row", table));
    return rows;
  }

  void CheckCurve(const Curve& curve) {
    Require(curve.max_level >= 1 && curve.max_level <= kMostLevels, curve, "MaxLevel",
            fmt::format("must be from 1 to {}", kMostLevels));
    Require(curve.first_cost >= 1, curve, "FirstCost", "must be at least 1");
    Require(curve.first_ability >= 1, curve, "FirstAbility", "must be at least 1");
  }

  void CheckStage(const Stage& stage, const Stage* before, const Curve& curve) {
    // The first stage has none before it and must start at level 1, so that Climb has a stage from
    // its first step. Levels that rise strictly let Climb meet the stages in order.
    Require(before ? stage.level > before->level : stage.level == 1, stage, "Level",
            "the stages must start at level 1 and rise");
    Require(stage.level <= curve.max_level, stage, "Level", "lies beyond the curve's last level");
    Require(stage.cost_growth >= 1, stage, "CostGrowth", "must be at least 1");
    // The lower bound is the count of the stage before: after 2 workers another 2 pass, but 1 is
    // refused.
    Require(stage.worker_count >= (before ? before->worker_count : 1) &&
                stage.worker_count <= kMostFigures,
            stage, "WorkerCount", fmt::format("must be from 1 to {} and never fall", kMostFigures));
    Require(stage.move_speed > 0 && (!before || stage.move_speed >= before->move_speed), stage,
            "MoveSpeed", "must be above 0 and never fall");
  }

  std::vector<WorkerLevelRow> Levels(std::string_view table) {
    const std::vector<const Curve*> curves = RowsOf(curves_, table);
    const std::vector<const Stage*> stages = RowsOf(stages_, table);
    // Tested only after both lookups, so a table missing from both sheets is refused in each.
    if (curves.empty() || stages.empty()) return {};
    const Curve& curve = *curves.front();
    Require(curves.size() == 1, *curves.back(), "Table", "is repeated");
    CheckCurve(curve);
    const Stage* before = nullptr;
    // exchange hands over the stage before this one, null for the first, and remembers this one
    // for the next round.
    for (const Stage* stage : stages) CheckStage(*stage, std::exchange(before, stage), curve);
    // Looks at all refusals so far, not just those of this table. Climb relies on the checks above
    // and must not run on rows that failed them.
    return sources_.Refusals().empty() ? Climb(curve, stages) : std::vector<WorkerLevelRow>();
  }

  std::vector<WorkerLevelRow> Climb(const Curve& curve, const std::vector<const Stage*>& stages) {
    std::vector<WorkerLevelRow> rows;
    double cost = curve.first_cost;
    double ability = curve.first_ability;
    auto next = stages.begin();
    const Stage* stage = nullptr;
    for (int level = 1; level <= curve.max_level; ++level) {
      // The stage changes before the growth is applied, so its own growth already counts on its
      // first level.
      if (next != stages.end() && (*next)->level == level) stage = *next++;
      const bool milestone = stage->IsMilestone(level);
      if (level > 1) {
        // The unrounded value is carried on and only the text is rounded. A cost of 1 that grows
        // by 1.2 runs 1, 1.2, 1.44, 1.728 and is written 1, 1, 1, 2.
        cost *= stage->cost_growth;
        ability = ability * stage->ability_growth + curve.ability_step;
      }
      // The jump comes after the growth and stays in the value for later levels. An ability of 10
      // with growth 1.1 and step 2 becomes 13, and a jump of 2 makes it 26. The cost has no jump.
      if (milestone) ability *= stage->ability_jump;
      rows.push_back({.Level = level,
                      .WorkerAbility = WholeNumberText(ability),
                      .WorkerCount = stage->worker_count,
                      .MoveSpeed = stage->move_speed,
                      .Diamond = milestone ? stage->diamond : 0,
                      .LevelUpSpend = WholeNumberText(cost)});
      // Stops at the first bad level, since those after it build on its values and would be
      // refused in turn.
      if (!CheckLastLevel(rows, *stage)) break;
    }
    return rows;
  }

  // Judges the values as they are written, which is how the player meets them.
  bool CheckLastLevel(const std::vector<WorkerLevelRow>& rows, const Stage& stage) {
    const WorkerLevelRow& row = rows.back();
    const double ability = ValueOf(row.WorkerAbility);
    // Level 1 is compared with 0. Later levels must differ as written: 10.2 and 10.4 both read 10,
    // so that step is refused although the value rose.
    const double before = rows.size() > 1 ? ValueOf(rows.rbegin()[1].WorkerAbility) : 0;
    const double cost = ValueOf(row.LevelUpSpend);
    const std::string too_large = fmt::format("level {} passes {}", row.Level, kLargestValue);
    // The first demand that fails ends the chain, so a level gets one refusal at most.
    return Require(cost > 0 && cost <= kLargestValue, stage, "CostGrowth", too_large) &&
           Require(ability <= kLargestValue, stage, "AbilityGrowth", too_large) &&
           Require(ability > before, stage, "AbilityGrowth",
                   fmt::format("level {} does not raise the ability", row.Level));
  }

  Sources& sources_;
  const Sheet<Curve> curves_;
  const Sheet<Stage> stages_;
  // The names of the tables generated so far.
  std::set<std::string_view> tables_;
};

}  // namespace

LevelTables GenerateLevelTables(Sources& sources) {
  Generator generator(sources);
  // A refusal that was in sources before this call also ends it here, with empty tables.
  if (!sources.Refusals().empty()) return {};
  LevelTables tables{generator.Generate<deepworks::MineWorker_Item>(),
                     generator.Generate<deepworks::ElevatorWorker_Item>(),
                     generator.Generate<deepworks::WarehouseWorker_Item>()};
  generator.CheckTableNames();
  return tables;
}

}  // namespace packer

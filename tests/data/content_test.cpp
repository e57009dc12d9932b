// What the game's formulas need of the numbers in the packed tables.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "data/local_model.h"
#include "data/production_modules.h"
#include "data/reward_modules.h"
#include "data/upgrade_modules.h"
#include "engine/assets/asset_store.h"
#include "support/stage.h"

namespace deepworks {
namespace {

using Action = ScienceCoinActionType;

// Reads the packed tables through the engine's assets and builds the data modules on them, so the
// tests check the numbers by way of the game's own classes. The helpers sum up a fully developed
// game, which is where prices, loads and waits reach their extremes.
class Content : public test::Stage {
 protected:
  // For tables that have no module here. The rows belong to the model, so the reference must not
  // outlive `tables`.
  template <typename Row>
  const std::vector<Row>& Rows() {
    return tables.GetModelInstance<LocalModel<Row>>().GetAllElements();
  }

  // The sum of every research step of the kind. Those of a manager's kind count for their actors.
  float FullResearch(Action action, ActorType actor = ActorType::MiningArea) const {
    float sum = 0;
    for (const ScienceCoinDataItem& step : research.listData) {
      // Level 0 is the state before any research and gives nothing.
      if (step.ActionType != action || step.Data.Level == 0) continue;
      // A step that names no actor counts for whichever actor is asked about.
      if (step.listActionActor.empty() || std::ranges::count(step.listActionActor, actor) > 0) {
        sum += step.Data.ActionValue;
      }
    }
    return sum;
  }

  // What all layers yield on one trip, in multiples of the first.
  double AllLayers() const {
    double sum = 0;
    for (const MineLayerInfoDataItem& layer : layers.listData) sum += layer.WorkerAbility();
    return sum;
  }

  // Must stay declared ahead of the modules: members are initialized in the order of declaration,
  // and each module is built from this one.
  LocalModelManager tables{
      [this](const std::string& path) { return TheEngine().Assets().Load<Bytes>(path); }};
  const MineLayerInfoDataModule layers{tables};
  const MineWorkerDataModule diggers{tables};
  const ElevatorWorkerDataModule lift{tables};
  const WarehouseWorkerDataModule storehouse{tables};
  const AdministratorsDataModule managers{tables};
  const ScienceCoinDataModule research{tables};
};

// The tables keep large amounts as text. A cell that is no number makes value() throw, so the test
// fails and does not go on with a made-up amount.
double Number(std::string_view cell) { return ParseNumberText(cell).value(); }

// The goods per second of a level whose workers walk for so many seconds at speed 1 and spend so
// many on their load.
double Throughput(const WorkerDataItem& level, double walking, double working) {
  // Two workers who carry 100 each at speed 2, with 4 seconds of walking and 4 of work, move 200
  // in 4 / 2 + 4 = 6 seconds, or about 33 a second. Speed shortens the walk but not the work.
  return level.WorkerAbility() * level.Data.WorkerCount /
         (walking / level.Data.MoveSpeed + working);
}

TEST_F(Content, TheStartingGoldOpensTheFirstLayer) {
  const MineLayerInfoDataItem& first = *layers.GetDataByLayer(1);
  // Were this layer dearer, blocked by an obstacle or priced in diamonds, a new player could not
  // start digging.
  EXPECT_EQ(Number(first.Data.UnlockSpend), 10);
  EXPECT_FALSE(first.IsObstacle);
  EXPECT_EQ(first.Data.UnlockDiamond, 0);
}

TEST_F(Content, EveryLevelCarriesMore) {
  for (const WorkerDataModule* curve :
       std::initializer_list<const WorkerDataModule*>{&diggers, &lift, &storehouse}) {
    // Starting at 0 makes the first level carry at least 1.
    double before = 0;
    for (const WorkerDataItem& level : curve->listData) {
      // A load is rounded to a whole number, so a smaller gain could vanish.
      ASSERT_GE(level.WorkerAbility(), before + 1) << curve->GetName() << ' ' << level.Data.Level;
      ASSERT_GT(level.LevelUpSpend(), 0) << curve->GetName() << ' ' << level.Data.Level;
      before = level.WorkerAbility();
    }
  }
}

TEST_F(Content, EveryLayerYieldsAndCostsMore) {
  // The loop compares each layer with the one above it, which leaves the first without a check of
  // its own.
  ASSERT_GE(layers.listData.front().WorkerAbility(), 1);
  for (std::size_t i = 1; i < layers.listData.size(); ++i) {
    const MineLayerInfoDataItem& above = layers.listData[i - 1];
    const MineLayerInfoDataItem& layer = layers.listData[i];
    SCOPED_TRACE(layer.Data.Layer);
    EXPECT_GT(layer.WorkerAbility(), above.WorkerAbility());
    EXPECT_GT(Number(layer.Data.UnlockSpend), Number(above.Data.UnlockSpend));
    // Checked both ways: an obstacle needs a clearing time, and a layer without one must have
    // none.
    EXPECT_EQ(layer.Data.RemoveObstaclesTime > 0, layer.IsObstacle);
  }
}

TEST_F(Content, EverySiteAndPrestigeRaisesTheMultiple) {
  const ResetGameDataModule prestige(tables);
  int scale_before = 0;
  for (const auto& [site, steps] : prestige.DicMineResetGameData) {
    SCOPED_TRACE(site);
    EXPECT_GT(steps.front()->Data.ResetMultiple, scale_before);
    // Keeps the multiple of the site's first step, so sites are compared by where they start and
    // need not exceed the last step of the site before. The comparison relies on the sites coming
    // in ascending order.
    scale_before = steps.front()->Data.ResetMultiple;
    for (std::size_t i = 1; i < steps.size(); ++i) {
      EXPECT_GT(steps[i]->Data.ResetMultiple, steps[i - 1]->Data.ResetMultiple);
      EXPECT_GT(Number(steps[i]->Data.ResetSpend), Number(steps[i - 1]->Data.ResetSpend));
    }
  }
}

TEST_F(Content, TheLiftAndStorehouseKeepUpWithFullLayers) {
  // The diggers' rate is that of the first layer, and AllLayers scales it to the whole mine. Each
  // station is taken at its last level, as a slower lift or storehouse there could never be
  // upgraded to catch up.
  const double dug = AllLayers() * Throughput(diggers.listData.back(), 4, 4);
  // The way down and back, with one stretch more than there are layers: 30 layers would make 2 *
  // 31 = 62 seconds at speed 1.
  const double down_and_up = 2.0 * static_cast<double>(layers.listData.size() + 1);
  EXPECT_GE(Throughput(lift.listData.back(), down_and_up, 8), dug);
  EXPECT_GE(Throughput(storehouse.listData.back(), 20, 8), dug);
}

TEST_F(Content, NoPriceOrIncomeOutgrowsTheUnits) {
  constexpr double kLastUnit = 1e180;
  // More than any continent's price factor, or all skills, cards, research and boosters together.
  constexpr double kHeadroom = 1e9;

  // The digger's last level is priced by the deepest layer's factor, which makes it the dearest of
  // its kind.
  std::vector<double> amounts = {
      diggers.listData.back().LevelUpSpend() * layers.listData.back().LevelUp(),
      lift.listData.back().LevelUpSpend(), storehouse.listData.back().LevelUpSpend(),
      Number(layers.listData.back().Data.UnlockSpend)};
  // The largest single load of the three stations stands for income, and each prestige multiple is
  // applied to it below.
  const double load =
      std::max({AllLayers() * diggers.listData.back().WorkerAbility(),
                lift.listData.back().WorkerAbility(), storehouse.listData.back().WorkerAbility()});
  for (const auto& step : Rows<ResetGame_Item>()) {
    amounts.insert(amounts.end(), {Number(step.ResetSpend), load * step.ResetMultiple});
  }
  for (const auto& site : Rows<Mine_Item>()) amounts.push_back(Number(site.UnlockValue));
  for (const auto& land : Rows<Mainland_Item>()) amounts.push_back(Number(land.UnlockValue));
  // In effect the largest amount must stay under 1e180 / 1e9 = 1e171.
  EXPECT_LT(std::ranges::max(amounts) * kHeadroom, kLastUnit);
}

TEST_F(Content, EveryRankHasEverySkillThatItsActorCanUse) {
  for (const ActorType actor : kActorTypes) {
    // Diggers get no skill for their load, unlike the other actors. The sets are compared whole,
    // so a superfluous skill fails the test just as a missing one does.
    std::set usable = {SkillType::MoveSpeed, SkillType::LevelUpCost, SkillType::WorkSpeed};
    if (actor != ActorType::MiningArea) usable.insert(SkillType::WorkerAbility);
    for (const AdminLevel rank : {AdminLevel::Primary, AdminLevel::Senior, AdminLevel::Implement}) {
      std::set<SkillType> skills;
      for (const auto* manager : managers.GetDataByGrade(actor, rank)) {
        skills.insert(manager->SkillType);
      }
      EXPECT_EQ(skills, usable) << static_cast<int>(actor) << ' ' << static_cast<int>(rank);
    }
  }
}

TEST_F(Content, EverySkillHelpsAndNoneMakesLevelsFree) {
  for (const AdministratorsDataItem& manager : managers.listData) {
    SCOPED_TRACE(manager.Data.Name);
    const float value = manager.Data.SkillValue;
    if (manager.SkillType == SkillType::LevelUpCost) {
      EXPECT_GT(value, 0);
      // Research has a negative sum here, so it strengthens the skill. A value of 0.8 with a sum
      // of -0.15 gives 0.8 * 1.15 = 0.92, which passes, while 0.85 would give 0.9775 and make
      // levels almost free.
      EXPECT_LT(value * (1 - FullResearch(Action::AdmiLevelUpSpend, manager.ActorType)), 0.95);
    } else {
      // The other skills are factors, where 1 would change nothing.
      EXPECT_GT(value, 1);
    }
  }
}

TEST_F(Content, CardsStartNeutralAndImproveWithEveryLevel) {
  const RoleCardLevelDataModule cards(tables);
  for (const auto& [id, levels] : cards.dicData) {
    SCOPED_TRACE(id);
    // A factor of 1 leaves the income as it is, so owning the card at its first level changes
    // nothing yet.
    EXPECT_EQ(levels.front()->Data.AdditionValue, 1);
    EXPECT_FALSE(levels.front()->IsAdditional);
    for (std::size_t i = 1; i < levels.size(); ++i) {
      const RoleCardLevel_Item& row = levels[i]->Data;
      EXPECT_EQ(levels[i]->SkillType, SkillType::WorkerAbility) << "no other has an effect";
      EXPECT_GT(row.AdditionValue, levels[i - 1]->Data.AdditionValue);
      EXPECT_GT(row.Count, 0);
      // The bonuses replace the factor 1, so a smaller one would lower the income.
      EXPECT_TRUE(!levels[i]->IsAdditional || row.AdditionalAdditionalValue >= 1);
    }
  }
}

TEST_F(Content, ResearchHasEveryEffectAndEachStepHelps) {
  std::set<Action> actions;
  for (const ScienceCoinDataItem& step : research.listData) {
    if (step.Data.Level == 0) continue;
    SCOPED_TRACE(fmt::format("node {} level {}", step.Data.ID, step.Data.Level));
    const Action action = step.ActionType;
    actions.insert(action);
    // The price of a step stands in the row of the level before it, so level 1 is paid for with
    // the amount at level 0, and that row must exist.
    EXPECT_GT(research.GetDataByLevel(step.Data.ID, step.Data.Level - 1)->Data.Spend, 0);
    // A level-cost step is taken off the factor on the skill, so a gain is negative.
    EXPECT_GT(step.Data.ActionValue * (action == Action::AdmiLevelUpSpend ? -1.0f : 1.0f), 0);
    // Both directions are tested: income steps must name their rounds, and no other kind may.
    EXPECT_EQ(!step.listActionRound.empty(), action == Action::MineIncome);
    // Relies on the order of the enumeration, in which the managers' kinds begin at AdmiMoveSpeed.
    // The price of hiring is the exception that names no actor.
    EXPECT_EQ(!step.listActionActor.empty(),
              action >= Action::AdmiMoveSpeed && action != Action::HireAdminSpend);
  }
  // The count is right as long as the enumeration runs from 0 without gaps and AdmiLevelUpSpend
  // stays its last value.
  EXPECT_THAT(actions, testing::SizeIs(static_cast<int>(Action::AdmiLevelUpSpend) + 1));
}

TEST_F(Content, ResearchShowsWhatItGives) {
  for (const auto& [id, levels] : research.dicData) {
    double factor = 0;
    double whole_grants = 0;
    for (const auto& [level, step] : levels) {
      if (level == 0) continue;
      // The sign is dropped because level-cost steps are negative while the player is shown a
      // positive number.
      factor += std::abs(step->Data.ActionValue);
      // Each level adds a whole grant, enlarged by the research so far. Steps of 0.5 give 1.5,
      // then 1.5 + 2 = 3.5, then 3.5 + 2.5 = 6, whereas the plain factor would read 0.5, 1 and
      // 1.5.
      whole_grants += 1 + factor;
      const bool adds_a_grant = step->ActionType == Action::DoubleVideoTime ||
                                step->ActionType == Action::DoubleVideoMaxTime;
      EXPECT_NEAR(step->Data.ShowValue, adds_a_grant ? whole_grants : factor, 1e-4) << id;
      EXPECT_TRUE(!adds_a_grant || level <= 3) << id;
    }
  }
}

TEST_F(Content, FullResearchLeavesEveryPriceAndWait) {
  for (const Action action : {Action::RemoveObsTime, Action::RemoveObsSpend, Action::ResetGameSpend,
                              Action::HireAdminSpend}) {
    // The steps add up and are taken off 1, so a sum of 0.75 leaves a quarter of the price. At a
    // sum of 1 it would be free, and beyond that negative.
    EXPECT_GT(1 - FullResearch(action), 0.1) << static_cast<int>(action);
  }
  // A cooldown's factor loses a further 0.2.
  for (const ActorType actor : kActorTypes) {
    // With the further 0.2 gone, more than 0.2 of the cooldown is still left.
    EXPECT_GT(1 - FullResearch(Action::AdmiCDTime, actor), 0.4) << static_cast<int>(actor);
  }
}

TEST_F(Content, ChestsKeepTheirPromises) {
  const BoxItemDataModule chests(tables);
  for (const BoxItemDataItem& chest : chests.listData) {
    SCOPED_TRACE(chest.Data.ID);
    std::map<GradeType, int> certain;
    std::map<GradeType, double> lots;
    // Becomes the number of cards left to chance: a chest of 10 with 3 certain ones has 7 draws.
    int draws = chest.Data.CardCount;
    double all_lots = 0;
    for (const auto& [probability, grade, count] : chest.listData) {
      if (probability == 1) {
        certain[grade] += count;
        draws -= count;
      } else {
        // Chances become whole lots, rounded up, so 0.255 counts as 26. The real chance is a
        // grade's share of all lots and not the number in the table.
        lots[grade] += std::ceil(probability * 100);
        all_lots += std::ceil(probability * 100);
      }
    }
    // These stop the test early: more certain cards than the chest holds would make the draws
    // negative, and without lots the share below would divide by zero.
    ASSERT_GE(draws, 0);
    ASSERT_GT(all_lots, 0);

    for (const auto& [probability, grade, count] : chest.listDes) {
      if (probability == 1) {
        EXPECT_EQ(count, certain[grade]);
      } else {
        // Promises one card beyond the certain ones; for a grade with no certain card the map
        // yields 0, so the promise is 1.
        EXPECT_EQ(count, certain[grade] + 1);
        // The chance that at least one draw hits the grade. With 10 of 100 lots and 7 draws it is
        // 1 - 0.9^7, about 0.52. The tolerance leaves room for a text rounded to whole percents.
        EXPECT_NEAR(probability, 1 - std::pow(1 - lots[grade] / all_lots, draws), 0.005);
      }
    }
  }
}

}  // namespace
}  // namespace deepworks

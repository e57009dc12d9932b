/*
 * Checks the formulas for load, speed, prices and income against the small tables of the test
 * world. Expected values are mostly written as products, so that the factors stay visible, and are
 * compared exactly, which makes the place of rounding and the use of single precision part of the
 * contract. Setup calls such as StartSkill, UseCard, OpenLayers and MoveTo change the world that
 * later lines of the same test see, so the order of lines matters.
 */
#include "economy/numerical_formula.h"

#include <climits>
#include <cmath>

#include "economy/small_world.h"

namespace deepworks::test {
namespace {

using namespace NumericalFormula;
using Formulas = SmallWorld;

TEST_F(Formulas, AbilitiesAreWholeWithTiesToTheEvenNumber) {
  EXPECT_EQ(GetMineWorkerAbility(1, 2), 12.5);
  // A half goes to the even neighbour: 12.5 becomes 12, where rounding away from zero would give
  // 13.
  EXPECT_EQ(GetWorkerAbility(kDiggers, 1, 2), 12);
  EXPECT_EQ(GetWorkerAbility(kDiggers, 1, 3), 14);
  EXPECT_EQ(GetWorkerAbility(kDiggers, 1, 4), -2);
}

TEST_F(Formulas, AbilityMultipliesLayerPrestigeSkillAndCard) {
  Player().SetResetGameCount(2, 1);
  EXPECT_EQ(GetWorkerAbility(kDiggers, 2, 1), 10 * 2);
  // The last argument names the site. Site 2 has been reset once, which triples its loads.
  EXPECT_EQ(GetWorkerAbility(kDiggers, 2, 1, 2), 10 * 2 * 3);
  EXPECT_EQ(GetElevatorWorkerAbility(2, 2), 700 * 3);
  EXPECT_EQ(GetWarehouseWorkerAbility(3, 2), 3000 * 3);

  StartSkill(kDiggers, SkillType::WorkerAbility);
  // The skill doubles 12.5 before the rounding. Rounded first, it would be 12 * 2 = 24.
  EXPECT_EQ(GetWorkerAbility(kDiggers, 1, 2), 25) << "rounded last";
  EXPECT_EQ(GetWorkerAbility(kDiggers, 2, 1), 20) << "the manager works another layer";

  UseCard(7);
  UseCard(8);
  EXPECT_EQ(GetWorkerAbility(kLift, 1, 1), 600) << "the storehouse has no card yet";
  UseCard(10);
  EXPECT_EQ(GetWorkerAbility(kLift, 1, 1), 600 * 2);
  EXPECT_EQ(GetWorkerAbility(kDiggers, 1, 1), 10 * 2 * 2);
  EXPECT_EQ(GetWorkerAbility(kStorehouse, 1, 1), 1000) << "its card is for speed";
}

TEST_F(Formulas, ThroughputIsTheLoadOverTheTrip) {
  OpenLayers(4);
  EXPECT_EQ(GetAllWorkerAbility(kDiggers, 1, 1), 5);
  // 600 / (2.5 + 8) is 57.14, rounded to a whole number. The skill below halves just the 2.5, so
  // the result grows to 65 and does not double.
  EXPECT_EQ(GetAllWorkerAbility(kLift, 1, 1), 57);
  EXPECT_EQ(GetAllWorkerAbility(kStorehouse, 1, 1), 100);
  EXPECT_EQ(GetAllWorkerAbility(kStorehouse, 1, 3), 300);

  StartSkill(kLift, SkillType::MoveSpeed);
  EXPECT_EQ(GetAllWorkerAbility(kLift, 1, 1), 65) << "600 / (2.5 / 2 + 8)";
}

TEST_F(Formulas, OnlyAWorkSpeedSkillChangesTheWorkSpeed) {
  EXPECT_EQ(GetWorkSpeed(kDiggers, 1, 1, false), 2.5);
  EXPECT_EQ(GetWorkSpeed(kDiggers, 1, 1, true), 2);
  StartSkill(kDiggers, SkillType::WorkSpeed);
  EXPECT_EQ(GetWorkSpeed(kDiggers, 1, 1, false), 5);
  // Starting a skill of another kind ends the effect of the previous one, so the speed falls back.
  StartSkill(kDiggers, SkillType::WorkerAbility);
  EXPECT_EQ(GetWorkSpeed(kDiggers, 1, 1, false), 2.5);
}

TEST_F(Formulas, TheContinentsFactorIsPaidTwiceExceptByTheLift) {
  MoveTo(4);
  // The price of a single level carries the factor 1.5 once, and for the lift not at all. The
  // overload that ends with the actor applies it once more: 100 * 1.5 * 1.5 = 225, and 150 for the
  // lift.
  EXPECT_EQ(GetLevelUpSpend(kDiggers, 2, 1), 2 * 150);
  EXPECT_EQ(GetLevelUpSpend(kLift, 1, 1), 100);
  EXPECT_EQ(GetLevelUpSpend(1, 2, kDiggers), 225);
  EXPECT_EQ(GetLevelUpSpend(1, 2, kStorehouse), 225);
  EXPECT_EQ(GetLevelUpSpend(1, 2, kLift), 150);

  MoveTo(3);
  // The nearest float to 1.2 is slightly larger, and widening it to double keeps the difference. A
  // factor held as double would fail here.
  EXPECT_EQ(GetLevelUpSpend(1, 2, kLift), 120.00000476837158) << "1.2 in single precision";
}

TEST_F(Formulas, ARangeOfLevelsEndsAtTheTableAndTakesTheSkillsDiscount) {
  The(kDiggers).SetLevelAt(1, 2);
  // The level asked for is reached already, so nothing is left to pay. A goal past the table stops
  // at its last row instead of counting on to INT_MAX.
  EXPECT_EQ(GetLevelUpSpend(1, 2, kDiggers), 0);
  EXPECT_EQ(GetLevelUpSpend(1, INT_MAX, kDiggers), 200 + 300 + 400 + 500);
  StartSkill(kDiggers, SkillType::LevelUpCost);
  // From level 2 to 4 the rows cost 200 + 300, and the skill takes off a quarter: 500 * 0.75 =
  // 375.
  EXPECT_EQ(GetLevelUpSpend(1, 4, kDiggers), 375);
}

TEST_F(Formulas, TheAffordableLevelsAreAtLeastOne) {
  // The first three levels cost 100 + 200 + 300 = 600, so 599 buys two. With no gold, or at the
  // last level, the answer is still 1.
  for (const auto& [gold, levels] : {std::pair(0, 1), {599, 2}, {600, 3}, {1'000'000, 5}}) {
    Player().SetGold(gold);
    EXPECT_EQ(GetMaxLevelUp(1, kDiggers), levels) << gold;
  }
  The(kLift).SetLevel(3);
  EXPECT_EQ(GetMaxLevelUp(1, kLift), 1) << "at the last level";

  Player().SetGold(450);
  StartSkill(kDiggers, SkillType::LevelUpCost);
  // With a quarter off, the same three levels cost exactly the 450 at hand.
  EXPECT_EQ(GetMaxLevelUp(1, kDiggers), 3);
}

TEST_F(Formulas, WhatDoesNotExistCostsOneAndEarnsNothing) {
  EXPECT_EQ(GetLevelUpSpend(kLift, 1, 77), 1);
  EXPECT_EQ(GetLevelUpSpend(kDiggers, 9, 2), 1);
  // The text ends with the level asked for. The calls further down come after this check, so what
  // they log is not looked at.
  EXPECT_THAT(TakeProblems(), testing::UnorderedElementsAre(HasSubstr(" =================77"),
                                                            HasSubstr(" =================2")));
  EXPECT_EQ(GetLevelUpSpend(ActorType{5}, 1, 1), 1);
  EXPECT_EQ(GetMaxLevelUp(9, kDiggers), 1);
  EXPECT_EQ(GetAllWorkerAbility(kDiggers, 9, 1), 0);
  EXPECT_EQ(GetWorkerAbility(kLift, 1, 77), 0);
  EXPECT_EQ(GetScendGoldByMine(99, true), 0);
}

TEST_F(Formulas, MilestonesCutTheLevelsIntoBands) {
  for (const auto& [level, expected, progress] : {
           std::tuple(1, LevelBand{1, {1, 2}}, 0.f),
           {2, {2, {2, 5}}, 0.f},
           {4, {2, {2, 5}}, 2.f / 3},
           {6, {2, {2, 5}}, 4.f / 3},
       }) {
    LevelBand band;
    EXPECT_EQ(GetLevelProgress(level, band, 1, kDiggers), progress);
    EXPECT_EQ(band, expected);
  }
  EXPECT_EQ(GetElevatorWorkerLevelProgress(3), LevelBand(1, {1, 2}));

  // Pays for milestones above the first level up to and including the second. From 1 to 5 that
  // takes in 2 and 5; from 2 to 4 it takes in neither.
  EXPECT_EQ(GetLevelUpAddDiamond(1, 5, 1, kDiggers), 15);
  EXPECT_EQ(GetLevelUpAddDiamond(2, 4, 1, kDiggers), 0);
  EXPECT_EQ(GetLevelUpAddDiamond(1, INT_MAX, 1, kLift), 5);
}

TEST_F(Formulas, IncomeFollowsTheNarrowestCapacity) {
  EXPECT_EQ(GetScendGoldByMine(1, true), 0) << "no layer is open";
  OpenLayers(2);
  EXPECT_EQ(GetScendGoldByMine(1, false), 3) << "the diggers";
  The(kDiggers).SetLevelAt(2, 5);
  EXPECT_EQ(GetScendGoldByMine(1, false), 60) << "the lift";
  The(kStorehouse).SetLevel(2);
  // The income is the smallest of the three capacities. The storehouse's second level carries less
  // in this table, so raising it lowers the income.
  EXPECT_EQ(GetScendGoldByMine(1, false), 2) << "the storehouse";
}

TEST_F(Formulas, IncomeTakesTheMultiplesAndTheCardsOfTheContinentBeingPlayed) {
  OpenLayers(1);
  Player().DicUseStrengthenItem[4] = 9;
  Player().ScienceCoinAttribute.DicMineIncome.Add(1, 0.1f);
  UseCard(7);
  UseCard(8);
  // The multiples are added up in single precision and then widened, as the braces show. Adding
  // doubles would differ in the last digits and fail the exact comparison.
  EXPECT_EQ(GetScendGoldByMine(1, true), 6 * double{1 + 0.1f});

  UseCard(10);
  EXPECT_EQ(GetScendGoldByMine(1, true), 2 * 6 * double{1.5f + 0.1f});
  MoveTo(3);
  EXPECT_EQ(GetScendGoldByMine(1, true), 2 * 6 * double{2.75f + 0.1f});
}

TEST_F(Formulas, HirePricesClimbPastTheirLadder) {
  for (const auto& [actor, bought, price] : {
           // The first row sets the type of the list. The point in 100. makes the prices doubles,
           // which the infinite one in the last row needs.
           std::tuple(kDiggers, 0, 100.),
           {kDiggers, 4, 3200},
           {kDiggers, 5, 14400},
           {kLift, 4, 100000},
           {kStorehouse, 5, 800000},
           {kStorehouse, INT_MAX, HUGE_VAL},
       }) {
    The(actor).SetCreateAdminCount(bought);
    EXPECT_EQ(GetCreateAdminSpend(actor), price);
  }
  Player().ScienceCoinAttribute.HireAdminSpend = 0.5f;
  EXPECT_EQ(GetCreateAdminSpend(kDiggers), 7200);
  // A factor of zero counts as none set, so the full price applies and hiring does not become
  // free.
  Player().ScienceCoinAttribute.HireAdminSpend = 0;
  EXPECT_EQ(GetCreateAdminSpend(kDiggers), 14400);
}

TEST_F(Formulas, EachResearchCoinCostsMoreThanTheLast) {
  constexpr double kFirst = 8.47e15;
  // 1.7 in single precision, widened to double.
  constexpr double kGrowth = 1.7000000476837158;
  Player().SetBuyScienceCoinCont(2, 2);
  EXPECT_EQ(GetScienceCoinPrice(1, 0), 0);
  EXPECT_EQ(GetScienceCoinPrice(1, 1), kFirst);
  // Several coins cost the sum of their single prices, each 1.7 times the one before. Two coins of
  // kind 2 are bought already, so its next one starts at the square of the growth.
  EXPECT_EQ(GetScienceCoinPrice(1, 2), kFirst * (1 + kGrowth));
  EXPECT_EQ(GetScienceCoinPrice(2, 1), kFirst * (kGrowth * kGrowth));
}

}  // namespace
}  // namespace deepworks::test

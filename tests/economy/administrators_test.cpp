/*
 * Takes a manager through duty, running skill and cooldown, then through saving and loading. A
 * skill starts when the manager is on duty and both counters are at zero; the end of the skill
 * starts the cooldown. The saved text holds the duty flag in its third field, the cooldown in its
 * fifth and the skill's remaining seconds in its sixth, and the loading tests lean on that order.
 */
#include "economy/small_world.h"

namespace deepworks::test {
namespace {

using Managers = SmallWorld;

// The row's 600 seconds, less the fifth that every cooldown is spared.
constexpr int kFullCooldown = 480;

TEST_F(Managers, ASkillRunsThenCoolsDownAndStartsOnlyWhenReady) {
  Administrators admin(1201, 3, false, 500, kDiggers);
  EXPECT_FALSE(admin.OnUseSkill()) << "off duty";
  admin.SetIsWork(true);
  EXPECT_EQ(admin.GetSaveStr(), "1201,3,1,500,0,0,");

  ASSERT_TRUE(admin.OnUseSkill());
  EXPECT_EQ(admin.SkillTime(), 30);
  EXPECT_EQ(RunningSkill(&admin, SkillType::WorkerAbility), 2);
  EXPECT_FALSE(RunningSkill(&admin, SkillType::WorkSpeed));
  EXPECT_FALSE(admin.OnUseSkill()) << "running";

  admin.SetSkillTime(0);
  EXPECT_TRUE(admin.IsCD());
  EXPECT_EQ(admin.SkillCD(), kFullCooldown);
  EXPECT_FALSE(RunningSkill(&admin, SkillType::WorkerAbility));
  EXPECT_FALSE(admin.OnUseSkill()) << "cooling down";
  // Four attempts were made, and the one that succeeded is the one reported.
  EXPECT_THAT(devices.bridge.calls, Contains(HasSubstr("Use_managerskill")).Times(1));

  // A cooldown driven below zero counts as over.
  admin.SetSkillCD(-3);
  EXPECT_TRUE(admin.IsCanUseSkill());
}

TEST_F(Managers, GoingOffDutyCostsACooldownOnlyWhileTheSkillRuns) {
  Administrators admin(1201, 3, true, 500, kDiggers);
  admin.SetIsWork(false);
  EXPECT_EQ(admin.SkillCD(), 0);

  admin.SetIsWork(true);
  admin.SetSkillTime(12);
  admin.SetIsWork(false);
  EXPECT_EQ(admin.SkillTime(), 0);
  EXPECT_EQ(admin.SkillCD(), kFullCooldown);
}

TEST_F(Managers, ReadingTakesOffTheSitesTimeAway) {
  ComeBackAfter(30);
  for (const auto& [saved, loaded] : {
           std::pair("1201,3,1,1.5E+20,0,0,", "1201,3,1,1.5E+20,0,0,"),
           {"1201,3,0,500,100,0,", "1201,3,0,500,70,0,"},
           {"1201,3,1,500,0,45,", "1201,3,1,500,0,15,"},
           {"1201,3,1,500,0,20,", "1201,3,1,500,480,0,"},
       }) {
    EXPECT_EQ(Administrators(saved, 1, 1).GetSaveStr(), loaded);
    EXPECT_EQ(Administrators(saved, 2, 1).GetSaveStr(), saved) << "site 2 was never left";
  }
}

TEST_F(Managers, AnUnreadableFieldFallsBackAlone) {
  for (const auto& [saved, loaded] : {
           std::pair("1201,3,1,inf,9,0,", "1201,3,1,0,9,0,"),
           {"1201,3,1,500,-9,4,", "1201,3,1,500,0,4,"},
           {"1201,3,1,500,x,0,", "1201,3,1,500,480,0,"},
           {"1201,3,0,500,-9,0,", "1201,3,0,500,480,0,"},
           {"1201,3,1,500,9", "1201,3,1,500,9,0,"},
           {"1201,3,1,500,9,4,", "1201,3,1,500,9,0,"},
           {"1201,99,1,500,0,0,", "dropped"},
           {"1201,3,1,500", "dropped"},
       }) {
    const Administrators admin(saved, 1, 1);
    EXPECT_EQ(admin.AdministratorsTemp() ? admin.GetSaveStr() : "dropped", loaded);
    // Taking the problems also clears them, so each row is held to exactly one.
    EXPECT_THAT(TakeProblems(), SizeIs(1)) << saved;
  }
}

}  // namespace
}  // namespace deepworks::test

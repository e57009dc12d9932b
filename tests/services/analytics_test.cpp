/*
 * Drives event reporting, milestones, launch counting and the error file through their public
 * calls. A test prepares settings or stored preferences, logs something and compares the calls or
 * problems recorded since the last look. Marks that must outlive a process sit in the preferences,
 * so the tests of repeated launches commit them before the next process starts.
 */
#include <cstdint>

#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "framework/settings.h"
#include "services/analytics/milestones.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"
#include "services/service_stage.h"
#include "support/captured_log.h"

namespace deepworks::test {
namespace {

using platform::Conduct;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Analytics : public ServiceStage {
 protected:
  // Marks and counters are committed before the process ends so that the next one can read them.
  // Making the manager is what counts as a launch.
  void Relaunch() {
    TheEngine().Prefs().Commit();
    StartProcess();
    Make<SDKManager>();
  }

  static void SetHoursSinceFirstStart(int hours) {
    // A tick is 100 nanoseconds: 3,600 seconds times 10,000,000 ticks make an hour. The stored
    // first start moves back while the clock stays put.
    constexpr std::int64_t kTicksPerHour = 36'000'000'000;
    PlayerPrefsTools::SetData(PlayerPrefsTools::FirstLoaginTime,
                              GameTools::GetTicks() - hours * kTicksPerHour);
  }
};

TEST_F(Analytics, TheFirstEventOfAProcessStartsTheWrapperAndIsDelivered) {
  Settings::Instance().analytics_key = "KEY";
  SDKManager::LogEvent(VOQPoint::farmnum, "2");
  // The start with the key goes ahead of the event and happens once in a process, as the next
  // expectation shows.
  EXPECT_THAT(Calls(), ElementsAre("a(KEY)", "c(farmnum,2)"));

  LoadScene();
  SDKManager::LogEvent(VOQPoint::SHOPshow, "");
  SDKManager::LogEvent(VOQPoint::Itemnum, " ");
  SDKManager::LogByAnalytics(VOQPoint::Itemnum, {});
  // An empty value selects the call without a value, while a single space is a value.
  // LogByAnalytics keeps the two-argument call even for an empty one.
  EXPECT_THAT(Calls(), ElementsAre("b(SHOPshow)", "c(Itemnum, )", "c(Itemnum,)"));

  StartProcess();
  SDKManager::LogEvent(VOQPoint::SHOPshow);
  EXPECT_THAT(Calls(), ElementsAre("a()", "b(SHOPshow)"));
}

TEST_F(Analytics, AFailingWrapperIsLoggedWithoutTheKeyAndNeverReachesTheCaller) {
  const CapturedLog log;
  Settings::Instance().analytics_key = "SECRET";
  bridge.analytics = Conduct::kFailing;
  SDKManager::LogEvent(VOQPoint::farmnum, "2");
  // The event is still tried after the start has failed, hence two problems.
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("a failed"), HasSubstr("c failed")));
  EXPECT_THAT(log.lines, Not(Contains(HasSubstr("SECRET"))));
}

TEST_F(Analytics, TokensComeFromTheSettingsAndFallBackOnTheirNames) {
  // An empty token counts as absent: farmnum3 falls back on its name just like farmnum2, which has
  // no entry.
  Settings::Instance().attribution_tokens = {
      {"dailyreward", "abc123"}, {"AJ_reset_1d", "def456"}, {"farmnum3", ""}};
  SDKManager::LogEvent(VOQPoint::dailyreward, "5");
  EXPECT_THAT(Calls(), Contains("c(abc123,5)"));
  EXPECT_EQ(std::string_view(AJPoint::reset), "def456");
  // Once-only marks are kept under these texts, so no two may be the same empty one.
  EXPECT_EQ(std::string_view(AJPoint::farmnum2), "farmnum2");
  EXPECT_EQ(std::string_view(AJPoint::farmnum3), "farmnum3");
}

TEST_F(Analytics, FunnelEventsReachThePartnerOrAreLoggedAsLost) {
  RidorSdkUtil& partner = RidorSdkUtil::GetInstance();
  const StringMap<std::string> values = {{"x", "1"}, {"y", "2"}};
  partner.LogEvent("LevetStart", "7");
  partner.LogEvent("Both", values);
  EXPECT_THAT(Calls(), ElementsAre("rodivLogEvent(LevetStart,7)", "rodivLogEventMap()", "put(x,1)",
                                   "put(y,2)", "rodivLogEvent(Both,{x=1, y=2})"));

  bridge.partner = Conduct::kFailing;
  partner.LogEvent(RidorSdkUtil::Click_1);
  // A map event takes several bridge calls, but when making the map fails, one problem is logged
  // for the whole event.
  partner.LogEvent("Both", values);
  EXPECT_THAT(TakeProblems(), ElementsAre("Rodiv-LogEvent:rodivLogEvent failed",
                                          "Rodiv-LogEvent:rodivLogEventMap failed"));
}

TEST_F(Analytics, AOnceOnlyFunnelEventIsSentUnlessItsMarkIsOne) {
  // A mark holds an event back when it equals 1, so the stored 2 does not stop New_2.
  TheEngine().Prefs().Set("New_2", 2);
  RidorSdkUtil::LogOnce("New_1");
  RidorSdkUtil::LogOnce("New_1");
  RidorSdkUtil::LogOnce("New_2");
  EXPECT_THAT(Calls(), ElementsAre("rodivLogEvent(New_1,)", "rodivLogEvent(New_2,)"));

  Relaunch();
  RidorSdkUtil::LogOnce("New_1");
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Analytics, AMilestoneIsReportedOnceAndOnlyWithinItsHours) {
  const CapturedLog log;
  SetHoursSinceFirstStart(25);
  EXPECT_FALSE(milestone::kChestInADay.Reach());
  EXPECT_FALSE(PlayerPrefsTools::GetBool("fb_mobile_rate"));
  // The limit is inclusive: 24 hours still count, 25 do not, and the late try leaves no mark.
  SetHoursSinceFirstStart(24);
  EXPECT_TRUE(milestone::kChestInADay.Reach());
  EXPECT_FALSE(milestone::kChestInADay.Reach());
  EXPECT_TRUE(PlayerPrefsTools::GetBool("fb_mobile_rate"));
  EXPECT_THAT(log.lines, ElementsAre("branch log =================RATE"));
}

TEST_F(Analytics, TheLaterOfTwoMilestonesCountsOnlyOnceTheFirstIsReached) {
  using milestone::kLayer16InADay, milestone::kLayer16InThreeDays;
  SetHoursSinceFirstStart(48);
  // At 48 hours the second goal is within its own three days, but the first is out of reach, so
  // the second is withheld. At one hour a single call marks both.
  kLayer16InADay.ReachThen(kLayer16InThreeDays);
  EXPECT_FALSE(kLayer16InThreeDays.IsReached());
  SetHoursSinceFirstStart(1);
  kLayer16InADay.ReachThen(kLayer16InThreeDays);
  EXPECT_TRUE(kLayer16InADay.IsReached());
  EXPECT_TRUE(kLayer16InThreeDays.IsReached());
}

TEST_F(Analytics, AnAttributionEventWithAValueIsADebugLine) {
  const CapturedLog log;
  SDKManager::LogEventBranch(BranchPoint::SEARCH, "3");
  EXPECT_THAT(log.lines,
              ElementsAre("branch log =================SEARCH     value ==============3"));
}

TEST_F(Analytics, ASecondManagerGoesAndCountsNoLaunch) {
  const SDKManager& first = Make<SDKManager>();
  const Handle<Node> second = &Make<SDKManager>().Owner();
  EXPECT_FALSE(second);
  LoadScene();
  EXPECT_EQ(SDKManager::Instance.Get(), &first);
  EXPECT_EQ(PlayerPrefsTools::GetInt("GameStartCount"), 1);
}

TEST_F(Analytics, RatingIsOfferedOnceALaunchFromTheSecondUntilItWasShown) {
  Relaunch();
  EXPECT_FALSE(SDKManager::IsShowRate());
  // Asking uses up the offer for that launch, so the second call in the same process is false.
  for (int launch = 2; launch <= 3; ++launch) {
    Relaunch();
    EXPECT_TRUE(SDKManager::IsShowRate());
    EXPECT_FALSE(SDKManager::IsShowRate());
  }
  PlayerPrefsTools::SetData("IsShowRatePanel", true);
  Relaunch();
  EXPECT_FALSE(SDKManager::IsShowRate());
}

TEST_F(Analytics, OnlyErrorsAndExceptionsAreAppendedToTheErrorFile) {
  const TempFolder folder;
  Settings::Instance().data_folder = folder.Path();
  for (const LogType type :
       {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}) {
    // The braces must reach the file unchanged: the message is data, not a format string.
    SDKManager::HandleLog("it {broke}", "here", type);
  }
  EXPECT_EQ(folder.Read("PellowickErrorLog.txt"),
            "condition = it {broke} \n stackTrace = here \n type = Error\n"
            "condition = it {broke} \n stackTrace = here \n type = Exception\n");
}

}  // namespace
}  // namespace deepworks::test

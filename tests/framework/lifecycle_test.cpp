/*
 * Checks what lives longer than a scene and what ends with it. The timer turns frames into a
 * numbered tick event, the Game component turns the device's pause, focus and quit notices into
 * events, and routines are started in named slots that can be ended together. Event logs on nodes
 * kept across scenes record what was sent, so a scene change can be placed in the middle of a
 * test. A restart stands for a new process.
 */
#include "framework/coroutine_manager.h"
#include "framework/framework_stage.h"
#include "framework/game.h"
#include "framework/game_timer.h"
#include "framework/port.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lifecycle = FrameworkStage;

TEST_F(Lifecycle, TheTickCountsWholeSecondsAcrossReloadsAndNeverCatchesUp) {
  EventLog& ticks = Watch(EventNameList::GameTimer);
  auto& timer = Root().AddChild("GameTimer").Add<GameTimer>();
  timer.StartGameTimer();
  Step(59);
  EXPECT_THAT(ticks.Take(), IsEmpty());
  // 59 and 61 frames make 120, two seconds at 60 frames each; the first 59 fall one frame short of
  // a tick.
  Step(61);
  EXPECT_THAT(ticks.Take(), ElementsAre("1", "2"));

  // The three seconds while stopped and the five while paused yield no ticks, and the count goes
  // on at 3 instead of starting at 1.
  timer.StopRoutines();
  ChangeScene();
  Wait(3);
  timer.StartGameTimer();
  TheEngine().SetPaused(true);
  Wait(5);
  TheEngine().SetPaused(false);
  Wait(1);
  EXPECT_THAT(ticks.Take(), ElementsAre("3"));
}

TEST_F(Lifecycle, AFailingListenerDoesNotStopTheTick) {
  struct Faulty : Tracked {
    void Fail(int tick) { throw std::runtime_error(fmt::format("tick {}", tick)); }
  } faulty;
  // The subscription is kept in a variable so that it lasts through the wait below.
  const Subscription listening = Subscribe(EventNameList::GameTimer, &faulty, &Faulty::Fail);
  Root().AddChild("GameTimer").Add<GameTimer>().StartGameTimer();
  Wait(2);
  // The second report proves that the timer kept running after the first exception.
  EXPECT_THAT(TakeProblems(), ElementsAre("tick 1", "tick 2"));
}

TEST_F(Lifecycle, TheDevicesNoticesBecomeEventsInEveryScene) {
  EventLog& pauses = Watch(EventNameList::OnApplicationPause);
  EventLog& focuses = Watch(EventNameList::OnApplicationFocus);
  EventLog& quits = Watch(EventNameList::OnApplicationQuit);
  Root().AddChild("Game").Add<Game>();
  ChangeScene();
  TheEngine().SetFocused(false);
  TheEngine().SetPaused(true);
  TheEngine().SetPaused(false);
  TheEngine().Quit();
  EXPECT_THAT(pauses.Take(), ElementsAre("true", "false"));
  EXPECT_THAT(focuses.Take(), ElementsAre("false"));
  EXPECT_THAT(quits.Take(), ElementsAre("-"));
}

TEST_F(Lifecycle, ASlotsRoutinesEndTogetherAndWithTheScene) {
  using enum CoroutineManagerType;
  const auto start = [](CoroutineManagerType slot) {
    // The lambda captures nothing, and must not: the closure is gone once the call returns, while
    // the routine goes on waiting.
    return CoroutineManager::CreateCoroutine(slot, []() -> Routine { co_await Seconds(10); }());
  };
  const RoutineHandle first = start(MergeTween);
  const RoutineHandle second = start(MergeTween);
  const RoutineHandle other = start(GmaeTimer);
  // Three routines run in two slots, and the parent has one child for each slot, not for each
  // routine.
  EXPECT_EQ(Root().At("Time Parent").ChildCount(), 2);
  // CheckDragonQueue has no routine here; ending an empty slot is allowed.
  CoroutineManager::DestroyCoroutine(std::array{MergeTween, CheckDragonQueue});
  EXPECT_FALSE(first.IsRunning() || second.IsRunning());
  EXPECT_TRUE(other.IsRunning());

  ChangeScene();
  EXPECT_FALSE(other.IsRunning());
  const RoutineHandle anew = start(GmaeTimer);
  EXPECT_TRUE(anew.IsRunning());
  CoroutineManager::DestroyAllCoroutine();
  EXPECT_FALSE(anew.IsRunning());
}

TEST_F(Lifecycle, APortGivesItsDefaultsUntilSomethingIsInstalledInThisProcess) {
  struct Door {
    virtual ~Door() = default;
    virtual int Ring() { return 0; }
  };
  struct Bell : Door {
    int Ring() override { return 1; }
  };
  EXPECT_EQ(Port<Door>::Get().Ring(), 0);
  Port<Door>::Install<Bell>();
  EXPECT_EQ(Port<Door>::Get().Ring(), 1);
  Restart();
  EXPECT_EQ(Port<Door>::Get().Ring(), 0);
}

}  // namespace
}  // namespace deepworks::test

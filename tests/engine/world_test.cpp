/*
 * Checks the life of nodes and components: the order of their calls, when destroyed things
 * disappear, how paths are resolved, and how scene loads, pauses and routines behave. A Probe
 * writes each call it gets to a global list, under its node's name, and TakeCalls returns that
 * list and empties it. Step runs one frame, in which pending scene loads happen and at whose end
 * destroyed nodes are freed. The routine tests count frames, 60 to a second.
 */
#include "engine/scene/world.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"
#include "engine/scene/waits.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Probe : public Component {
 public:
  // Runs inside the frame call, after it has been noted, so that a test can act in the middle of a
  // frame.
  std::function<void()> on_frame;

 private:
  void Note(std::string_view call) { calls.push_back(fmt::format("{} {}", Owner().Name(), call)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    if (on_frame) on_frame();
  }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  void OnMessage(std::string_view method, std::string_view text) override {
    Note(fmt::format("{}({})", method, text));
  }
};

struct WorldTest : deepworks::test::Stage {
  WorldTest() {
    // Registering the type lets templates name it as a component. The list is global, so calls
    // left by an earlier test are dropped.
    TheEngine().Registry().Register<Probe>();
    calls.clear();
  }

  Probe& StartedProbe(Node& parent, std::string name) {
    auto& probe = parent.AddChild(std::move(name)).Add<Probe>();
    // The first frame is spent here, so the calls a test sees begin with an ordinary frame.
    Step();
    calls.clear();
    return probe;
  }
};

TEST_F(WorldTest, CallsComeInTheDocumentedOrder) {
  Node& a = Build(R"(<node name="a" component="Probe">
                       <node name="b" component="Probe"/>
                       <node name="hidden" active="false" component="Probe"/>
                     </node>)");
  // Children are created before their parent, and inactive nodes too; enabling skips the inactive
  // ones. All of this happens during the build, before any frame.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("b create", "hidden create", "a create", "b enable", "a enable"));
  Step();
  // The three kinds of call run as separate rounds over all components, so a late call can count
  // on the frame calls of the others.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("b first", "a first", "b frame", "a frame", "b late", "a late"));

  a.At("b").SetActive(false);
  a.SetActive(false);
  a.SetActive(true);
  Step();
  // Hiding the parent disables just what was still enabled, and showing it again does not wake
  // "b", which is switched off itself. The first-frame call does not come a second time.
  EXPECT_THAT(TakeCalls(), ElementsAre("b disable", "a disable", "a enable", "a frame", "a late"));

  a.Destroy();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a destroy", "b destroy", "hidden destroy"));
}

TEST_F(WorldTest, WhatIsDestroyedInAFrameIsGoneAtOnceButFreedAtItsEnd) {
  Probe& first = StartedProbe(Root(), "first");
  Probe& second = StartedProbe(first.Owner(), "second");
  const Handle<Probe> handle = &second;
  first.on_frame = [&] {
    second.Destroy();
    // The component is already destroyed, yet its owner can still be reached, because memory is
    // freed at the end of the frame. Handles and Find stop seeing it at once.
    second.Owner().Destroy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(first.Owner().Find("second"), nullptr);
    first.Owner().Destroy();
    first.Owner().AddChild("stillborn").Add<Probe>();
  };
  Step();
  // The second probe gets no frame call and the first no late call, since both were destroyed
  // before their turn. The one added to a destroyed node is not even created.
  EXPECT_THAT(TakeCalls(), ElementsAre("first frame", "second disable", "second destroy",
                                       "first disable", "first destroy"));
  EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(WorldTest, AFailingComponentIsLoggedAndTheFrameGoesOn) {
  Probe& failing = StartedProbe(Root(), "failing");
  StartedProbe(Root(), "other");
  // Find answers null for a missing path, but At fails, and the error ends this component's call
  // alone.
  failing.on_frame = [&] { failing.Owner().At("No/Such"); };
  Step();
  EXPECT_THAT(calls, testing::Contains("other frame"));
  EXPECT_THAT(TakeProblems(), ElementsAre("missing child: failing/No/Such"));
}

TEST_F(WorldTest, PathsPickAmongTwinsAndFollowSiblingOrder) {
  Node& list = Root().AddChild("List");
  Node& first = list.AddChild("Row");
  list.AddChild("Gap");
  Node& title = list.AddChild("Row").AddChild("Title");
  // The index counts siblings of the same name from 0 and is left out for the first, so the node
  // between the two rows does not matter.
  EXPECT_EQ(title.Path(), "List/Row[1]/Title");
  EXPECT_EQ(Root().Find("List/Row[1]/Title/../../Row"), &first);
  for (const char* path : {"List/Row[2]", "List/Row[-1]", "List/Row[x]", "List/", "../.."}) {
    EXPECT_EQ(Root().Find(path), nullptr) << path;
  }
  title.Parent()->SetSiblingIndex(0);
  EXPECT_EQ(title.Path(&list), "Row/Title");
  // A node cannot move below its own descendant, as the tree would become a ring.
  EXPECT_THROW(list.SetParent(title), std::logic_error);
}

TEST_F(WorldTest, ASceneLoadSparesOnlyWhatIsKept) {
  WriteAsset("templates/scenes/Game.xml", R"(<node><node name="new" component="Probe"/></node>)");
  Probe& old = StartedProbe(Root(), "old");
  StartedProbe(old.Owner(), "kept").Owner().KeepAcrossScenes();

  TheEngine().LoadScene(1);
  // The load waits for the next frame. Old nodes are then destroyed before the new ones are
  // created, and the kept child moves to the root although its parent goes.
  EXPECT_FALSE(TheEngine().Scene());
  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("old disable", "old destroy", "new create", "new enable", "new first",
                          "kept frame", "new frame", "kept late", "new late"));
  EXPECT_EQ(TheEngine().Scene(), 1);
  EXPECT_NE(Root().Find("kept"), nullptr);
}

TEST_F(WorldTest, PauseStopsTimeAndNoticesComeOnce) {
  StartedProbe(Root(), "p");
  devices.bridge.messages = {{"p", "OnAnswer", "ad|0"}};
  TheEngine().SetPaused(true);
  TheEngine().SetPaused(true);
  // A paused step makes no calls and holds the message back. It is delivered after the resume,
  // ahead of that frame's own calls.
  Step();
  TheEngine().SetPaused(false);
  Step();
  TheEngine().Quit();
  TheEngine().Quit();
  Step();
  EXPECT_THAT(
      calls, ElementsAre("p pause", "p resume", "p OnAnswer(ad|0)", "p frame", "p late", "p quit"));
}

struct RoutineTest : deepworks::test::Stage {
  Routine Count(double seconds) {
    for (;;) {
      co_await Seconds(seconds);
      ++count;
    }
  }

  Component& host = Root().AddChild("Host").Add<Component>();
  int count = 0;
};

TEST_F(RoutineTest, WaitsAreWholeFramesAndNeverDrift) {
  // A wait is rounded up to whole frames: 0.02 seconds are 1.2 frames and take 2, and zero or less
  // still takes one. As floats, 0.1 and 0.3 lie slightly above their decimal value and must not
  // cost an extra frame.
  for (const auto& [seconds, frames] :
       {std::pair{1.0, 60}, {0.1f, 6}, {0.3f, 18}, {0.02, 2}, {0, 1}, {-1, 1}}) {
    count = 0;
    RoutineHandle routine = host.StartRoutine(Count(seconds));
    Step(frames * 100 - 1);
    EXPECT_EQ(count, 99) << seconds;
    Step();
    EXPECT_EQ(count, 100) << seconds;
    // Otherwise this routine would go on counting during the next round.
    routine.Stop();
  }
}

TEST_F(RoutineTest, EndsWhenHiddenOrDestroyedButNotWhenDisabled) {
  const RoutineHandle first = host.StartRoutine(Count(0));
  host.SetEnabled(false);
  Step();
  host.Owner().SetActive(false);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_FALSE(host.StartRoutine(Count(0)).IsRunning());
  host.Owner().SetActive(true);
  Step();
  host.StartRoutine(Count(0));
  host.Destroy();
  Step();
  // The single count comes from the step with the component disabled. Hiding the node stops the
  // routine at once, a hidden node starts none, and the last routine ends with its host before it
  // can count.
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, MayStopItselfEvenBeforeItsFirstWait) {
  // Everything comes in as a parameter, because parameters live in the coroutine while captures
  // stay in the lambda object. After StopRoutines the code still runs on to its next wait and is
  // not resumed from there, so each routine adds 1 and never 100.
  const auto stop_self = [](Component& owner, int& passed, bool wait_first) -> Routine {
    if (wait_first) co_await NextFrame();
    owner.StopRoutines();
    ++passed;
    co_await NextFrame();
    passed += 100;
  };
  host.StartRoutine(stop_self(host, count, false));
  host.StartRoutine(stop_self(host, count, true));
  Step(3);
  EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, WaitsForAReplyAndAnAssetAndLogsAFailure) {
  const auto fetch = [](std::string& seen) -> Routine {
    seen = (co_await Fetch("https://example.test/a")).body;
    seen = (co_await LoadAsset<Font>("Font/Normal"))->path;
    throw std::runtime_error("it broke");
  };
  std::string seen;
  const RoutineHandle routine = host.StartRoutine(fetch(seen));
  Step(5);
  EXPECT_EQ(seen, "");
  devices.http.replies["https://example.test/a"] = {.body = "hello"};
  Step();
  EXPECT_EQ(seen, "hello");
  Step();
  // The font takes a frame of its own after the reply. The exception that follows ends the routine
  // and is logged, and does not reach Step.
  EXPECT_EQ(seen, "Font/Normal");
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("it broke")));
}

}  // namespace
}  // namespace engine

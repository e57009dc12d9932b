/*
 * Tests the pacing of game steps and the loop that carries window events into the engine. A
 * witness component in the scene sends prepared events one at a time and writes down the touches,
 * pauses and quit that reach it. SDL's dummy video driver stands in for a display. The run ends
 * when a quit arrives, from the event queue or from a signal.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <deque>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/system_clock.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window_loop.h"
#include "support/scoped_variable.h"
#include "support/stage.h"

namespace platform {
namespace {

namespace test = deepworks::test;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(FramePacerTest, RunsSixtyStepsASecondAtAnyFrameRate) {
  for (const auto frame : {1ms, 8ms, 20ms, 50ms}) {
    FramePacer pacer({});
    int steps = 0;
    // Ten seconds hold 600 steps, and one more is due at time zero. The frame lengths all divide
    // ten seconds, so the last frame lands exactly on the last step.
    for (auto now = 0ms; now <= 10s; now += frame) steps += pacer.TakeSteps(FramePacer::Time(now));
    EXPECT_EQ(steps, 601);
  }
}

TEST(FramePacerTest, LetsALongDelayGoAndNamesWhenToWake) {
  FramePacer pacer({});
  // Two seconds are 120 steps at sixty a second, but only the permitted number is run and the rest
  // is dropped. Otherwise the loop below would find more steps due at once.
  EXPECT_EQ(pacer.TakeSteps(FramePacer::Time(2s)), FramePacer::kMostStepsAtOnce);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pacer.TakeSteps(pacer.NextStepDue() - 1ns), 0);
    EXPECT_EQ(pacer.TakeSteps(pacer.NextStepDue()), 1);
  }
}

// Notes what the game would notice, and sends an event whenever the one before has been taken.
struct Witness : engine::Component {
  void OnFrame() override {
    for (const engine::Touch& touch : engine::Engine::Current().GetInput().Touches()) {
      // A finger at rest is listed in each frame and would flood the notes. That is why its place
      // in the names below is empty; their order must follow the enum.
      if (touch.phase == engine::TouchPhase::kStationary) continue;
      constexpr std::array kPhases{"down", "move", "", "up", "cancel"};
      seen.push_back(fmt::format("{} {} {},{}", touch.finger,
                                 kPhases[static_cast<int>(touch.phase)], touch.pixel.x,
                                 touch.pixel.y));
    }
    // Waits until no event from SDL_QUIT to SDL_FINGERMOTION is left, a range that includes window
    // and mouse events. Each event thus gets a frame of its own, and a press and its release are
    // both seen.
    if (to_send.empty() || SDL_HasEvents(SDL_QUIT, SDL_FINGERMOTION)) return;
    SDL_PushEvent(&to_send.front());
    to_send.pop_front();
  }
  void OnPause(bool paused) override {
    seen.emplace_back(paused ? "pause" : "resume");
    // One stamp for each pause and resume, so after a single absence the first is its start and
    // the second its end.
    stamps.push_back(engine::Engine::Current().Device().clock.Now());
  }
  void OnQuit() override { seen.emplace_back("quit"); }

  std::deque<SDL_Event> to_send;
  std::vector<std::string> seen;
  std::vector<engine::WallTime> stamps;
};

SDL_Event OfWindow(SDL_WindowEventID what) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

// Buttons report position 10,20 whatever motion came before. SDL_TOUCH_MOUSEID as the mouse marks
// an event that SDL made out of a touch.
SDL_Event Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = button, .x = 10, .y = 20}};
}

SDL_Event Motion(int x) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 20}}; }

// Fingers are placed by fractions of the window: 0.5 of 180 and 0.25 of 320 give pixel 90,80.
SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = 0.5f, .y = 0.25f}};
}

class WindowTest : public testing::Test {
 protected:
  // Sends the events, and then presses the close button.
  void Run(std::deque<SDL_Event> events) {
    // Without this the loop would not return.
    events.push_back({.type = SDL_QUIT});
    witness_.to_send = std::move(events);
    RunInWindow(engine_, window_, clock_);
  }

  // Must be declared before the window, because SDL reads the variable when its video part starts.
  test::ScopedVariable driver_{"SDL_VIDEODRIVER", "dummy"};
  Window window_{"Test", engine::PixelSize(180, 320)};
  SystemClock clock_;
  test::FakeDevices fakes_;
  // Declared after the window, the clock and the fakes that it is given, so it is destroyed before
  // them.
  engine::Engine engine_{{window_.Screen(), fakes_.audio, fakes_.http, fakes_.bridge, fakes_.host,
                          clock_, fakes_.random, fakes_.preference_file, fakes_.store},
                         {.asset_roots = {test::AssetDir()}}};
  Witness& witness_ = engine_.Root().AddChild("Witness").Add<Witness>();
};

TEST_F(WindowTest, TheLeftButtonIsAFingerUntilFocusIsLost) {
  // Moving without a press and pressing the right button leave no trace. Losing focus cancels the
  // held finger, so the release that follows is not reported as another "up".
  Run({Motion(5), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), Button(SDL_MOUSEBUTTONDOWN),
       Motion(90), Button(SDL_MOUSEBUTTONUP), Button(SDL_MOUSEBUTTONDOWN),
       OfWindow(SDL_WINDOWEVENT_FOCUS_LOST), Button(SDL_MOUSEBUTTONUP)});
  EXPECT_THAT(witness_.seen, ElementsAre("0 down 10,20", "0 move 90,20", "0 up 10,20",
                                         "0 down 10,20", "0 cancel 10,20", "quit"));
}

TEST_F(WindowTest, EachTouchIsOneFinger) {
  // The mouse event made from the touch is ignored; otherwise a third finger, number 0, would show
  // up. Touch ids 700 and 701 become fingers 1 and 2.
  Run({Finger(SDL_FINGERDOWN, 700), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
       Finger(SDL_FINGERDOWN, 701), Finger(SDL_FINGERUP, 700), Finger(SDL_FINGERUP, 701)});
  EXPECT_THAT(witness_.seen,
              ElementsAre("1 down 90,80", "2 down 90,80", "1 up 90,80", "2 up 90,80", "quit"));
}

TEST_F(WindowTest, MinimisingPausesAndAMinimisedWindowCanBeClosed) {
  for (SDL_Event event : {OfWindow(SDL_WINDOWEVENT_MINIMIZED), OfWindow(SDL_WINDOWEVENT_RESTORED),
                          OfWindow(SDL_WINDOWEVENT_MINIMIZED), SDL_Event{.type = SDL_QUIT}}) {
    // Queued before the run, so that no frame is needed to send them. The quit is then taken while
    // the window is still minimised.
    SDL_PushEvent(&event);
  }
  Run({});
  EXPECT_THAT(witness_.seen, ElementsAre("pause", "resume", "pause", "quit"));
}

TEST_F(WindowTest, ASleepCountsAsTimeAway) {
  const engine::WallTime last_frame = SystemClock::RealNow() - 1h;
  // Makes the last known time an hour old, as after a sleep. The loop must report the pause at
  // that old time and the resume at the present one.
  clock_.HoldAt(last_frame);
  Run({});
  ASSERT_THAT(witness_.seen, ElementsAre("pause", "resume", "quit"));
  EXPECT_EQ(witness_.stamps[0], last_frame);
  EXPECT_GE(witness_.stamps[1], last_frame + 1h);
}

struct WindowSignalTest : WindowTest, testing::WithParamInterface<int> {};

TEST_P(WindowSignalTest, QuitsAsTheCloseButtonDoes) {
  // Raised before the loop begins, so the signal must already be caught by what the fixture has
  // built, and remembered until the loop looks.
  std::raise(GetParam());
  // Called directly, since Run would add a quit of its own and hide a signal that was lost.
  RunInWindow(engine_, window_, clock_);
  EXPECT_THAT(witness_.seen, ElementsAre("quit"));
}
INSTANTIATE_TEST_SUITE_P(, WindowSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

}  // namespace
}  // namespace platform

/*
 * Runs the engine frame by frame until it quits. A frame moves the held clock on, passes on the
 * waiting SDL events, runs as many steps as the pacer finds due, draws if there were any, and
 * sleeps until the next. Mouse and fingers both reach the engine as numbered touches in pixels,
 * the mouse as 0 and fingers from 1. Pausing and resuming go through SetPaused, which also
 * restarts the pacer, so that time spent paused is not made up in steps.
 */
#include "platform/window/window_loop.h"

#include <SDL_events.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "platform/system_clock.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace platform {
namespace {

using engine::TouchAction;
using engine::Vec2;
using std::chrono::steady_clock;

// Longer than this between two frames, and the machine has slept or the process was stopped. It is
// measured on the wall clock, because the steady one sleeps with the machine.
constexpr std::chrono::seconds kLongestGap{3};
constexpr std::chrono::milliseconds kMinimisedNap{100};
constexpr int kMouseFinger = 0;

class WindowLoop {
 public:
  WindowLoop(engine::Engine& engine, Window& window, SystemClock& clock)
      : engine_(engine), window_(window), clock_(clock) {}

  void RunFrame() {
    // Comes before the events, so that they and the steps of this frame see the same time.
    MoveClockOn();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (window_.WasSignalledToClose()) engine_.Quit();
    if (engine_.HasQuit()) return;
    // Nothing is stepped or drawn while minimised. Events are still polled between naps, which is
    // how the window's return is noticed.
    if (minimised_) return std::this_thread::sleep_for(kMinimisedNap);

    const int steps = pacer_.TakeSteps(steady_clock::now());
    for (int i = 0; i < steps; ++i) engine_.Step();
    if (steps > 0) engine_.Draw();
    std::this_thread::sleep_until(pacer_.NextStepDue());
  }

 private:
  void MoveClockOn() {
    const engine::WallTime now = SystemClock::RealNow();
    // A clock that has not been held reads real time, so the first frame finds no gap. A wall
    // clock set back gives a negative gap and does not count as sleep.
    const bool has_slept = now - clock_.Now() > kLongestGap;
    // The pause must come before HoldAt, while the clock still shows the last moment before the
    // sleep. The game resumes afterwards at the new time, unless the window is minimised.
    if (has_slept) SetPaused(true);
    clock_.HoldAt(now);
    if (has_slept) SetPaused(minimised_);
  }

  void SetPaused(bool paused) {
    engine_.SetPaused(paused);
    pacer_ = FramePacer(steady_clock::now());
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return engine_.Quit();
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_MOUSEMOTION:
        return HandleMotion(event.motion);
      case SDL_MOUSEWHEEL:
        return engine_.Wheel(event.wheel.preciseY, mouse_);
      case SDL_FINGERDOWN:
        return HandleFinger(event.tfinger, TouchAction::kDown);
      case SDL_FINGERMOTION:
        return HandleFinger(event.tfinger, TouchAction::kMove);
      case SDL_FINGERUP:
        return HandleFinger(event.tfinger, TouchAction::kUp);
    }
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return SetMinimised(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return engine_.SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window, so a press under way is cancelled now. Clearing
        // the flag makes a late release do nothing.
        if (std::exchange(mouse_down_, false)) TouchWithMouse(TouchAction::kCancel);
        return engine_.SetFocused(false);
    }
  }

  void SetMinimised(bool minimised) {
    // Several window events can report the same state. Acting on changes alone keeps them from
    // restarting the pacer.
    if (std::exchange(minimised_, minimised) != minimised) SetPaused(minimised);
  }

  // SDL reports a touch as the mouse too, and those copies are left out.
  void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    mouse_ = Vec2(event.x, event.y) * window_.PixelsPerPoint();
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a repeated press, and a release whose press was already cancelled.
    if (std::exchange(mouse_down_, down) == down) return;
    TouchWithMouse(down ? TouchAction::kDown : TouchAction::kUp);
  }

  void HandleMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    mouse_ = Vec2(event.x, event.y) * window_.PixelsPerPoint();
    if (mouse_down_) TouchWithMouse(TouchAction::kMove);
  }

  void TouchWithMouse(TouchAction action) { engine_.Touch(kMouseFinger, action, mouse_); }

  // A touch pad's fingers are no places on the screen; they reach the game as the mouse.
  void HandleFinger(const SDL_TouchFingerEvent& event, TouchAction action) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (event.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
      return;
    }
    // Finger numbers may repeat between devices, so the device is part of the identity.
    const FingerId id{event.touchId, event.fingerId};
    auto slot = std::ranges::find(fingers_, id);
    if (slot == fingers_.end()) {
      // A move or release of a finger whose press was not seen has no place and is ignored.
      if (action != TouchAction::kDown) return;
      // Reusing free places keeps the other numbers steady: with fingers 1 and 2 down, lifting 1
      // and putting down another gives the newcomer 1, while 2 stays 2.
      slot = std::ranges::find(fingers_, std::optional<FingerId>());
      if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    }
    *slot = action == TouchAction::kUp ? std::nullopt : std::optional(id);
    // The place still gives the number on release, though it has just been emptied. SDL gives
    // finger positions as fractions of the window, hence the scaling by its size in pixels.
    engine_.Touch(kMouseFinger + 1 + static_cast<int>(slot - fingers_.begin()), action,
                  Vec2(event.x, event.y) * Vec2(window_.Screen().Size()));
  }

  using FingerId = std::pair<SDL_TouchID, SDL_FingerID>;

  engine::Engine& engine_;
  Window& window_;
  SystemClock& clock_;
  FramePacer pacer_{steady_clock::now()};
  bool minimised_ = false;
  Vec2 mouse_{0};
  bool mouse_down_ = false;
  // The fingers on the screen, each in the first place that was free when it came down.
  std::vector<std::optional<FingerId>> fingers_;
};

}  // namespace

// The loop borrows all three objects, which must last until this returns.
void RunInWindow(engine::Engine& engine, Window& window, SystemClock& clock) {
  WindowLoop loop(engine, window, clock);
  while (!engine.HasQuit()) loop.RunFrame();
}

}  // namespace platform

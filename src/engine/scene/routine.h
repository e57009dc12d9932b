// Routines: coroutines that wait on the frame loop.
//
//   Routine Lamp::Blink() {
//     co_await Seconds(1);
//     Owner().SetActive(false);
//   }
//
// A component starts one with StartRoutine and owns it. It runs at once, up to its first wait.
// Take its arguments by value: it outlives the call.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    // What the routine waits for: this many frames, and then the condition if there is one.
    std::int64_t frames = 0;
    std::function<bool()> condition;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Waits a number of frames, one at least.
struct Frames {
  explicit Frames(std::int64_t frames) : count(frames) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const { frame.promise().frames = count; }
  void await_resume() const {}

  std::int64_t count;
};

inline Frames NextFrame() { return Frames(1); }

// Waits whole frames until that much game time has passed: a second is exactly 60 of them.
Frames Seconds(double seconds);

// Refers to a started routine, and may outlive it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // A routine may stop itself: it then ends at its next wait.
  void Stop();

 private:
  friend class Scheduler;

  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  std::weak_ptr<RunningRoutine> routine_;
};

// Resumes the routines of a world, in the order they were started.
class Scheduler {
 public:
  // Starting takes two calls, so that the owner holds the handle before the routine can stop it.
  RoutineHandle Add(Routine routine);
  // Runs the routine up to its first wait. What it throws before that reaches the caller.
  void Launch(const RoutineHandle& handle);

  // Opens a new frame: waits are counted from here.
  void BeginFrame() { ++frame_; }
  // Resumes every routine whose wait is over.
  void ResumeDue();
  // Frees the routines that have ended or were stopped.
  void Sweep();

 private:
  void Resume(RunningRoutine& running);

  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::int64_t frame_ = 0;
};

}  // namespace engine

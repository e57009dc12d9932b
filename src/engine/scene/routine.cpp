/*
 * Runs coroutines on the frame loop. Add stores a routine and Launch runs it to its first wait;
 * ResumeDue later resumes those whose wake frame has come and whose condition holds. Stopping only
 * marks a routine as ended, so it can happen during the walk, and Sweep frees the marked ones
 * afterwards.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine {

struct RunningRoutine {
  explicit RunningRoutine(Routine started) : routine(std::move(started)) {}

  Routine routine;
  std::int64_t wake_frame = 0;
  bool ended = false;
};

Frames Seconds(double seconds) {
  // 0.1f is a hair over a tenth, and must still be 6 frames.
  constexpr double kTolerance = 1e-3;
  constexpr double kLongest = 1e15;
  const double frames = std::ceil(seconds * kStepsPerSecond - kTolerance);
  // Zero, negative and NaN times all give one frame, and the cap keeps the cast within the
  // integer's range.
  return Frames(frames > 1 ? static_cast<std::int64_t>(std::min(frames, kLongest)) : 1);
}

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() {
  if (const auto routine = routine_.lock()) routine->ended = true;
}

RoutineHandle Scheduler::Add(Routine routine) {
  return RoutineHandle(
      routines_.emplace_back(std::make_shared<RunningRoutine>(std::move(routine))));
}

void Scheduler::Launch(const RoutineHandle& handle) { Resume(*handle.routine_.lock()); }

void Scheduler::ResumeDue() {
  // Routines started meanwhile are appended, and are not due before the next frame.
  for (size_t i = 0; i < routines_.size(); ++i) {
    // The list may grow during the call, but each routine has its own allocation, so this
    // reference stays valid.
    RunningRoutine& running = *routines_[i];
    if (running.ended || running.wake_frame > frame_) continue;
    Guarded([&] {
      const auto& condition = running.routine.frame_.promise().condition;
      if (!condition || condition()) Resume(running);
    });
  }
}

void Scheduler::Sweep() {
  std::erase_if(routines_, [](const auto& running) { return running->ended; });
}

void Scheduler::Resume(RunningRoutine& running) {
  const Routine::Frame frame = running.routine.frame_;
  Routine::promise_type& promise = frame.promise();
  // The old wait is cleared first, since the next co_await writes its own during resume. A wait
  // that sets only a condition leaves 0 frames and is first tested on the next frame.
  promise.frames = 0;
  promise.condition = nullptr;
  frame.resume();
  // In frame 10 a wait of 6 frames wakes in frame 16.
  running.wake_frame = frame_ + std::max<std::int64_t>(promise.frames, 1);
  if (frame.done()) running.ended = true;
  // Rethrown last, when the failed routine is already marked as ended and will not be resumed
  // again.
  if (promise.failure) std::rethrow_exception(promise.failure);
}

}  // namespace engine

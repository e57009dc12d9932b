/*
 * Turns elapsed real time into a number of fixed steps and tells when the next one is due.
 */
#include "platform/window/frame_pacer.h"

#include <algorithm>

namespace platform {

int FramePacer::TakeSteps(Time now) {
  // The added one makes a step due at the start itself: after 3.5 steps' time with 3 taken, 3 + 1
  // - 3 = 1 is due.
  const Steps due = std::chrono::floor<Steps>(now - start_) + Steps(1) - taken_;
  if (due <= Steps(0)) return 0;
  taken_ += due;
  // With 10 due, all 10 were counted as taken above but 6 are run.
  return static_cast<int>(std::min<Steps::rep>(due.count(), kMostStepsAtOnce));
}

FramePacer::Time FramePacer::NextStepDue() const {
  // Rounded up, so that waking at this time finds the step due.
  return start_ + std::chrono::ceil<Time::duration>(taken_);
}

}  // namespace platform

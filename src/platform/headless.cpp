/*
 * Sets up the devices from the options; each step moves the manual clock on first, then waits on
 * web requests with a limit of one step's length in whole microseconds.
 */
#include "platform/headless.h"

namespace platform {

Headless::Headless(const HeadlessOptions& options)
    : preference_file(options.data_folder),
      graphics(options.size),
      http(options.http),
      clock(engine::WallTime(options.clock)),
      random(options.seed) {
  if (!options.network) host.network = engine::Reachability::kNone;
}

engine::Devices Headless::Devices() {
  return {graphics, audio, http, bridge, host, clock, random, preference_file, store};
}

void Headless::PassStep() {
  clock.AdvanceStep();
  http.WaitUntilIdle(std::chrono::microseconds(std::micro::den / engine::kStepsPerSecond));
}

}  // namespace platform

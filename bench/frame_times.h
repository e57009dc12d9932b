// Times of frames, and their median, 99th percentile and worst as a benchmark's counters: on the
// wall clock, which is what a player sees, and in the processor time of all the process's threads,
// which a machine that is busy with other work does not stretch.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace bench {

class FrameTimes {
 public:
  // Before the first frame.
  void Start() { last_cpu_ = ProcessorTime(); }
  // After each.
  void Add(driver::Driver::FrameTime took) {
    const driver::Driver::FrameTime cpu = ProcessorTime();
    wall_.push_back(took.count());
    cpu_.push_back((cpu - last_cpu_).count());
    last_cpu_ = cpu;
  }
  std::size_t Count() const { return wall_.size(); }

  // Sets `NAME_median_ms`, `NAME_p99_ms` and `NAME_worst_ms`, and the same with `_cpu` after the
  // name; none when no frame was timed.
  void Report(benchmark::State& state, const std::string& name) const {
    Report(state, name, wall_);
    Report(state, name + "_cpu", cpu_);
  }

 private:
  static driver::Driver::FrameTime ProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  }

  static void Report(benchmark::State& state, const std::string& name,
                     std::vector<double> milliseconds) {
    if (milliseconds.empty()) return;
    std::ranges::sort(milliseconds);
    state.counters[name + "_median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters[name + "_p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters[name + "_worst_ms"] = milliseconds.back();
  }

  std::vector<double> wall_;
  std::vector<double> cpu_;
  driver::Driver::FrameTime last_cpu_{0};
};

}  // namespace bench

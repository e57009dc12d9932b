// Times of frames, and their median, 99th percentile and worst as a benchmark's counters.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace bench {

class FrameTimes {
 public:
  void Add(driver::Driver::FrameTime took) { milliseconds_.push_back(took.count()); }
  bool Empty() const { return milliseconds_.empty(); }
  std::size_t Count() const { return milliseconds_.size(); }

  // Sets `NAME_median_ms`, `NAME_p99_ms` and `NAME_worst_ms`; none when no frame was timed.
  void Report(benchmark::State& state, const std::string& name) const {
    if (milliseconds_.empty()) return;
    std::vector<double> sorted = milliseconds_;
    std::ranges::sort(sorted);
    state.counters[name + "_median_ms"] = sorted[sorted.size() / 2];
    state.counters[name + "_p99_ms"] = sorted[sorted.size() * 99 / 100];
    state.counters[name + "_worst_ms"] = sorted.back();
  }

 private:
  std::vector<double> milliseconds_;
};

}  // namespace bench

// Collects the lines that are logged while it lives, at every level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace deepworks::test {

class CapturedLog {
 public:
  CapturedLog() {
    engine::ObserveLog(
        [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  // The errors were expected, so they are not left as problems for the next test.
  ~CapturedLog() {
    engine::ObserveLog({});
    engine::TakeProblems();
  }

  std::vector<std::string> lines;
};

}  // namespace deepworks::test

// Runs one of the build's programs to its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace deepworks::test {

struct ProgramResult {
  // Negative when a signal ended it.
  int status = 0;
  std::string output;
  std::string errors;
};

// The program is named as in the build's bin folder. It runs in a home and a working folder that
// are empty, and without a display.
ProgramResult RunProgram(std::string_view program, std::vector<std::string> arguments,
                         std::string_view input = {});

}  // namespace deepworks::test

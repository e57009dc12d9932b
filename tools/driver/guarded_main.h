// The outermost frame of a tool's main.
#pragma once

#include <functional>

namespace driver {

// Runs the tool's body and returns its status. An exception that escapes the body becomes one line
// on standard error and the status 1, so that no tool ends on one unexplained.
int GuardedMain(const std::function<int()>& body);

}  // namespace driver

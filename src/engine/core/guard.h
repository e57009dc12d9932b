// The engine's edge against failures in the code it calls.
#pragma once

#include <exception>

#include "engine/core/log.h"

namespace engine {

// Runs the call, and logs what it throws, so that one failing component does not end the frame.
template <typename Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    Log(LogLevel::kError, failure.what());
  }
}

}  // namespace engine

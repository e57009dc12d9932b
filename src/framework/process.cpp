/*
 * Clears the nodes and singletons while engine_ still exists.
 */
#include "framework/process.h"

#include "framework/singletons.h"

namespace deepworks {

Process::~Process() {
  engine_.GetWorld().Clear();
  SingletonRegistry::EndAll();
}

}  // namespace deepworks

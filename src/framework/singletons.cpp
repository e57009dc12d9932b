#include "framework/singletons.h"

#include <vector>

namespace deepworks {
namespace {

std::vector<void (*)()> endings;

}  // namespace

void SingletonRegistry::Add(void (*end)()) { endings.push_back(end); }

void SingletonRegistry::EndAll() {
  // A singleton's destructor may bring another to life, which then ends next.
  while (!endings.empty()) {
    const auto end = endings.back();
    endings.pop_back();
    end();
  }
}

}  // namespace deepworks

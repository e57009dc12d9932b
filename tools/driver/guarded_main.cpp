/*
 * Runs the body inside two handlers and gets to the final return only once one of them has caught
 * something.
 */
#include "driver/guarded_main.h"

#include <exception>
#include <iostream>

namespace driver {

int GuardedMain(const std::function<int()>& body) {
  try {
    return body();
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
  } catch (...) {
    std::cerr << "Ended on an exception of an unknown kind\n";
  }
  return 1;
}

}  // namespace driver

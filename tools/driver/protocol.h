// The driver's commands as lines of text, each answered by one line of JSON.
#pragma once

#include <iosfwd>

#include "driver/driver.h"

namespace driver {

// Answers commands until `quit` or the end of the input, and then has quit the game.
void Serve(Driver& driver, std::istream& commands, std::ostream& replies);

}  // namespace driver

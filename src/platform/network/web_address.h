// Which addresses the game may fetch or show.
#pragma once

#include <string_view>

namespace platform {

// Whether it begins with "https://", in either case.
bool IsSecureAddress(std::string_view address);

// Whether it is an http or https address, free of blanks and control characters.
bool IsWebAddress(std::string_view address);

// As IsWebAddress, and logs a refusal.
bool MayOpenInBrowser(std::string_view address);

}  // namespace platform

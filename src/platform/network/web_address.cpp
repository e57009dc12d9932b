/*
 * Judges addresses by their scheme and characters alone, without parsing the host.
 */
#include "platform/network/web_address.h"

#include <strings.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace platform {
namespace {

bool HasScheme(std::string_view address, std::string_view scheme) {
  return address.size() > scheme.size() &&
         strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool IsSecureAddress(std::string_view address) { return HasScheme(address, "https://"); }

bool IsWebAddress(std::string_view address) {
  // As unsigned, bytes above 127 are not mistaken for control characters.
  return (IsSecureAddress(address) || HasScheme(address, "http://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

bool MayOpenInBrowser(std::string_view address) {
  if (IsWebAddress(address)) return true;
  engine::LogWarning("Not opened, as it is not an http or https address: {}",
                     engine::Quoted(address));
  return false;
}

}  // namespace platform

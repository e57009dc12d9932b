/*
 * Looks up the setting at each conversion, where a missing or empty entry gives the name itself.
 */
#include "services/analytics/event_points.h"

#include "framework/settings.h"

namespace deepworks {

AttributionToken::operator std::string_view() const {
  const StringMap<std::string>& tokens = Settings::Instance().attribution_tokens;
  const auto token = tokens.find(name);
  return token == tokens.end() || token->second.empty() ? name : token->second;
}

}  // namespace deepworks

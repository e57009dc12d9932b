/*
 * Turns the text of a time reply into a count of seconds since 1970, giving up with no value at
 * the first step that fails: the split, the number or the range.
 */
#include "screens/main/home/web_time.h"

#include "engine/core/strings.h"

namespace deepworks {
namespace {

using namespace std::chrono;

constexpr hours kServiceShift{8};
constexpr sys_days kFirstDate = year(1) / January / 1;
constexpr sys_days kEndOfDates = year(10000) / January / 1;

}  // namespace

std::optional<std::int64_t> ReadWebTime(std::string_view reply, ZoneOffsets zone) {
  const std::vector<std::string_view> pieces = engine::Split(reply, '=');
  if (pieces.size() < 2) return std::nullopt;
  const auto number = engine::ParseNumber<std::int64_t>(engine::Trim(pieces[1]));
  if (!number) return std::nullopt;

  // In whole seconds, even the largest number leaves room for the shifts.
  const sys_seconds time(floor<seconds>(milliseconds(*number)) + zone.at_epoch + zone.now -
                         kServiceShift);
  // The test comes after the shifts, so the offsets can decide whether a time near either end
  // still counts.
  if (time < kFirstDate || time >= kEndOfDates) return std::nullopt;
  return time.time_since_epoch().count();
}

}  // namespace deepworks

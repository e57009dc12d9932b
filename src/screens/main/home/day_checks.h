// Asks the time service what day it is, and offers what that day brings: the next day of the
// calendar, the daily bonus and the diamond gift's share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/game_component.h"

namespace deepworks {

class DayChecks : public GameComponent {
 public:
  // Starts the checks that the player's progress calls for, as the main screen opens.
  void Start();

  // Counts a new day, and offers the calendar and the bonus. For a day that is counted already the
  // calendar opens only from its button.
  void GetServerTime(bool isBtn);
  // Shows the diamond gift's button if today's share is not taken.
  void GetServerTimeByDiamond();

  // The day that the diamond gift was last checked for.
  const std::string& NowDay() const { return nowDay_; }

 private:
  // Calls `decide` with the day's text, unless the service answers with an error page.
  Routine AskForDay(std::function<void(const std::string&)> decide);

  void OfferCalendar(const std::string& day, bool isBtn) const;

  std::int64_t localServerTime_ = 0;
  std::string nowDay_;
};

}  // namespace deepworks

// The milestones of a good pace, when the bot met them, and whether that was in time.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bot {

// When something happened: the minutes played so far and the day of play, from 1.
struct Moment {
  double minutes = 0;
  int day = 1;
};

struct Mark {
  std::string name;
  // Due within so many minutes of play, or else from the first to the last day.
  std::optional<double> by_minute;
  int first_day = 1;
  int last_day = 1;
  std::optional<Moment> met;

  std::string Target() const;
  bool InTime() const;
  // The mark can no longer be met in time once this day is over.
  int DueDay() const { return by_minute ? 1 : last_day; }
};

// What the game has reached, as the bot sees it.
struct Reached {
  bool sold = false;
  int managed_actors = 0;
  int deepest_layer = 0;
  bool cards = false;
  int sites = 1;
  bool prestige = false;
  bool research = false;
  int continents = 1;
};

class Marks {
 public:
  Marks();

  // Notes each mark that is newly met.
  void Update(const Reached& reached, const Moment& now);
  // The longest wait with nothing to buy, in seconds, of the first half hour and of a day.
  void Waited(double seconds, const Moment& now);
  // Something was bought.
  void Bought(const Moment& now);

  bool AllMet() const;
  bool BoughtOn(int day) const;
  // A table of each mark, its target, when it was met, and pass or fail.
  std::string Report(int days_played) const;
  // The marks due by the end of that day that were missed, and the waits that were too long.
  std::vector<std::string> Missed(int days_played) const;

  const std::vector<Mark>& List() const { return marks_; }

 private:
  std::vector<Mark> marks_;
  double first_wait_ = 0;
  // Of each day, from day 1.
  std::vector<double> day_waits_;
  std::vector<bool> day_bought_;
};

}  // namespace bot

/*
 * Holds the table of milestones and judges a run against it. Each mark is copied from its rule
 * into a list of the same order, so that one index serves both the test and the result. During
 * play the bot feeds in the state reached, the waits and the purchases, the last two kept per day
 * of play. Afterwards the report and the list of misses are worked out from these for a given
 * number of days.
 */
#include "bot/marks.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace bot {
namespace {

// Limits both the target of layer 5 and the stretch over which the first wait is measured.
constexpr double kFirstMinutes = 30;
constexpr double kLongestFirstWait = 90;

struct Rule {
  Mark mark;
  std::function<bool(const Reached&)> met;
};

const std::vector<Rule>& Rules() {
  // Empty braces leave the minute limit unset, so the two numbers after them are the first and the
  // last day; a single number is a limit in minutes.
  static const std::vector<Rule> rules = {
      {{"first sale", 1.0}, [](const Reached& r) { return r.sold; }},
      {{"first manager", 4.0}, [](const Reached& r) { return r.managed_actors >= 1; }},
      {{"all three actors managed", 8.0}, [](const Reached& r) { return r.managed_actors >= 3; }},
      {{"layer 2", 10.0}, [](const Reached& r) { return r.deepest_layer >= 2; }},
      {{"layer 5", kFirstMinutes}, [](const Reached& r) { return r.deepest_layer >= 5; }},
      {{"layer 10", {}, 1, 2}, [](const Reached& r) { return r.deepest_layer >= 10; }},
      {{"role cards", {}, 1, 2}, [](const Reached& r) { return r.cards; }},
      {{"site 2", {}, 2, 4}, [](const Reached& r) { return r.sites >= 2; }},
      {{"first prestige", {}, 2, 4}, [](const Reached& r) { return r.prestige; }},
      {{"research opened", {}, 3, 7}, [](const Reached& r) { return r.research; }},
      {{"continent 2", {}, 10, 20}, [](const Reached& r) { return r.continents >= 2; }},
      {{"continent 3", {}, 25, 40}, [](const Reached& r) { return r.continents >= 3; }},
      {{"site 15", {}, 40, 70}, [](const Reached& r) { return r.sites >= 15; }},
      {{"layer 30 somewhere", {}, 40, 70}, [](const Reached& r) { return r.deepest_layer >= 30; }},
  };
  return rules;
}

std::string When(const Moment& moment) {
  // Minute 12.34 of day 1 reads "minute 12.3"; minute 45.6 of day 2 reads "day 2 (minute 46)".
  return moment.day == 1 && moment.minutes <= kFirstMinutes
             ? fmt::format("minute {:.1f}", moment.minutes)
             : fmt::format("day {} (minute {:.0f})", moment.day, moment.minutes);
}

}  // namespace

std::string Mark::Target() const {
  if (by_minute) return fmt::format("within {:g} min", *by_minute);
  return first_day == last_day ? fmt::format("day {}", first_day)
                               : fmt::format("day {} to {}", first_day, last_day);
}

bool Mark::InTime() const {
  if (!met) return false;
  if (by_minute) return met->minutes <= *by_minute;
  // Both days count, and too early is not in time either: site 15, due from day 40 to 70, fails
  // when met on day 39.
  return met->day >= first_day && met->day <= last_day;
}

Marks::Marks() {
  for (const Rule& rule : Rules()) marks_.push_back(rule.mark);
}

void Marks::Update(const Reached& reached, const Moment& now) {
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    // The first moment stays, since a mark that is met is not tested again.
    if (!marks_[i].met && Rules()[i].met(reached)) marks_[i].met = now;
  }
}

void Marks::Waited(double seconds, const Moment& now) {
  if (now.day == 1 && now.minutes <= kFirstMinutes) first_wait_ = std::max(first_wait_, seconds);
  const auto day = static_cast<std::size_t>(now.day);
  // Skipped days are filled with 0. Days must count from 1, as day 0 would index before the start.
  if (day_waits_.size() < day) day_waits_.resize(day, 0);
  day_waits_[day - 1] = std::max(day_waits_[day - 1], seconds);
}

void Marks::Bought(const Moment& now) {
  const auto day = static_cast<std::size_t>(now.day);
  if (day_bought_.size() < day) day_bought_.resize(day, false);
  day_bought_[day - 1] = true;
}

bool Marks::BoughtOn(int day) const {
  const auto index = static_cast<std::size_t>(day - 1);
  // A day past the last purchase has no entry and counts as one with nothing bought.
  return index < day_bought_.size() && day_bought_[index];
}

bool Marks::AllMet() const {
  return std::ranges::all_of(marks_, [](const Mark& mark) { return mark.met.has_value(); });
}

std::string Marks::Report(int days_played) const {
  std::string report = fmt::format("{:<26} {:<16} {:<22} {}\n", "mark", "target", "met", "verdict");
  for (const Mark& mark : marks_) {
    const std::string met = mark.met ? When(*mark.met) : "not yet";
    // Continent 2, unmet after 12 days, is open because its last day is 20; unmet after 20 days it
    // fails.
    const char* verdict = mark.InTime()                                ? "pass"
                          : (!mark.met && mark.DueDay() > days_played) ? "open"
                                                                       : "FAIL";
    report += fmt::format("{:<26} {:<16} {:<22} {}\n", mark.name, mark.Target(), met, verdict);
  }
  report += fmt::format("{:<26} {:<16} {:<22} {}\n", "longest wait, first 30 min", "90 s",
                        fmt::format("{:.0f} s", first_wait_),
                        first_wait_ <= kLongestFirstWait ? "pass" : "FAIL");
  double longest = 0;
  int longest_day = 1;
  for (std::size_t day = 0; day < day_waits_.size(); ++day) {
    // On a tie the earlier day stays.
    if (day_waits_[day] > longest) {
      longest = day_waits_[day];
      longest_day = static_cast<int>(day) + 1;
    }
  }
  bool every_day = true;
  for (int day = 1; day <= days_played; ++day) every_day = every_day && BoughtOn(day);
  report += fmt::format("{:<26} {:<16} {:<22} {}\n", "longest wait in a day", "never all day",
                        fmt::format("{:.0f} s on day {}", longest, longest_day),
                        every_day ? "pass" : "FAIL");
  for (std::size_t day = 0; day < day_waits_.size(); ++day) {
    report += fmt::format("  day {:>2}: longest wait {:.0f} s{}\n", day + 1, day_waits_[day],
                          BoughtOn(static_cast<int>(day) + 1) ? "" : ", nothing bought");
  }
  return report;
}

std::vector<std::string> Marks::Missed(int days_played) const {
  std::vector<std::string> missed;
  for (const Mark& mark : marks_) {
    if (mark.DueDay() <= days_played && !mark.InTime()) missed.push_back(mark.name);
    // The line above covers marks already due. A mark that fails before its last day can only have
    // come too early, such as site 15 met on day 30 with 30 days played.
    if (mark.met && !mark.InTime() && mark.DueDay() > days_played)
      missed.push_back(mark.name + " (early)");
  }
  if (first_wait_ > kLongestFirstWait) missed.emplace_back("longest wait in the first 30 minutes");
  for (int day = 1; day <= days_played; ++day) {
    if (!BoughtOn(day)) missed.push_back(fmt::format("nothing bought on day {}", day));
  }
  return missed;
}

}  // namespace bot

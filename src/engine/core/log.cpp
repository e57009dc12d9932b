/*
 * Keeps one journal for the process, made on first use, which holds the logger, an optional
 * observer and a list of distinct problems. Log passes a line to the logger and the observer, and
 * adds errors to the list, which TakeProblems hands over and empties. The sink is spdlog's
 * single-threaded kind and nothing here locks, so calls must not overlap between threads.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Nobody takes the problems of a game that is only played, so the list must not grow for ever.
constexpr size_t kMostProblems = 1000;

struct Journal {
  Journal() { logger.set_pattern("%T %l: %v"); }

  void Record(std::string problem) {
    // Once the list is full, new problems are dropped until it is taken.
    if (problems.size() < kMostProblems && std::ranges::find(problems, problem) == problems.end()) {
      problems.push_back(std::move(problem));
    }
  }

  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::function<void(LogLevel, std::string_view)> observer;
  std::vector<std::string> problems;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // Indexed by the value of LogLevel, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  Journal& journal = TheJournal();
  journal.logger.log(ToSpdlog(level), line);
  if (journal.observer) journal.observer(level, line);
  if (level == LogLevel::kError) journal.Record(std::string(line));
}

void SetLogLevel(LogLevel level) { TheJournal().logger.set_level(ToSpdlog(level)); }

void ObserveLog(std::function<void(LogLevel, std::string_view)> observer) {
  TheJournal().observer = std::move(observer);
}

void RecordMissing(std::string_view kind, std::string_view name) {
  std::string problem = fmt::format("missing {}: {}", kind, name);
  // Log records only errors, so the problem is added separately below, even when the level hides
  // this line.
  Log(LogLevel::kDebug, problem);
  TheJournal().Record(std::move(problem));
}

std::vector<std::string> TakeProblems() { return std::exchange(TheJournal().problems, {}); }

}  // namespace engine

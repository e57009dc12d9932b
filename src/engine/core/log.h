// The log, which goes to standard error, and the list of problems that tests and tools read.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// Writes one line. An error is also recorded as a problem.
void Log(LogLevel level, std::string_view line);

// Lines below the level are not written. It starts at kInfo.
void SetLogLevel(LogLevel level);

// Shows every line to the observer as well, whatever the level. An empty observer ends that.
void ObserveLog(std::function<void(LogLevel, std::string_view)> observer);

// Records that something was asked for and not found, such as ("child", "Panel/btnClose").
void RecordMissing(std::string_view kind, std::string_view name);

// The errors and missing things since the last call, each of them once.
std::vector<std::string> TakeProblems();

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kDebug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine

/*
 * Sends analytics events to two services, counts launches for the rating prompt and appends errors
 * to a file. LogEvent passes one event to both AnalyticsMgr and SecondAnalyticsManager.
 * OnBecomeInstance raises the stored launch count that IsShowRate later reads, and HandleLog turns
 * an error into text for Save.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "framework/settings.h"
#include "services/analytics/analytics_mgr.h"
#include "services/analytics/idle_loggers.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr std::string_view kErrorFile = "PellowickErrorLog.txt";

int Launches() {
  return PlayerPrefsTools::GetInt(PlayerPrefsTools::GameStartCount, 0, 0,
                                  std::numeric_limits<int>::max());
}

}  // namespace

void SDKManager::OnBecomeInstance() {
  // The first launch takes the count from 0 to 1 and the second to 2, which is the first count to
  // pass the test in IsShowRate.
  PlayerPrefsTools::SetData(PlayerPrefsTools::GameStartCount, SaturatingAdd(Launches(), 1));
}

bool SDKManager::IsShowRate() {
  // The exchange uses up the one asking even when the answer is then no, as on a first launch.
  // Without an instance nothing is used up.
  if (!Instance || std::exchange(Instance->rating_asked_, true)) return false;
  return Launches() > 1 && !PlayerPrefsTools::GetBool(PlayerPrefsTools::IsShowRatePanel);
}

void SDKManager::LogEvent(std::string_view eventName, std::string_view eventValue) {
  if (eventValue.empty()) {
    LogByAnalytics(eventName);
    SecondAnalyticsManager::LogEvent(eventName);
  } else {
    // The key of this one-entry map goes no further, since LogByAnalytics passes on only the
    // value.
    LogByAnalytics(eventName, {{std::string(eventName), std::string(eventValue)}});
    SecondAnalyticsManager::LogEvent(eventName, "par", eventValue);
  }
}

void SDKManager::LogByAnalytics(std::string_view eventName) { AnalyticsMgr::LogEvent(eventName); }

void SDKManager::LogByAnalytics(std::string_view eventName, const StringMap<std::string>& values) {
  AnalyticsMgr::LogEvent(eventName, values.empty() ? "" : values.begin()->second);
}

void SDKManager::LogEventBranch(std::string_view eventName, std::string_view eventValue) {
  LogDebug("branch log ================={}{}{}", eventName,
           eventValue.empty() ? "" : "     value ==============", eventValue);
}

void SDKManager::HandleLog(std::string_view condition, std::string_view stackTrace, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  Save(fmt::format("condition = {0} \n stackTrace = {1} \n type = {2}", condition, stackTrace,
                   type == LogType::Error ? "Error" : "Exception"));
}

void SDKManager::Save(std::string_view message) {
  const std::filesystem::path folder = Settings::Instance().data_folder;
  if (folder.empty()) return;
  // A failed opening leaves the stream in a failed state, so the one test after the write covers
  // both.
  std::ofstream file(folder / kErrorFile, std::ios::app);
  // A warning, since an error could be handed straight back to this function.
  if (!(file << message << std::endl)) LogWarning("Cannot write {}", kErrorFile);
}

}  // namespace deepworks

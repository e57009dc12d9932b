// The game's one door to rewarded videos and to analytics.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "framework/event_names.h"
#include "framework/persistent.h"
#include "services/analytics/event_points.h"
#include "services/voq_points.h"

namespace engine {
class Button;
}

namespace deepworks {

enum class QuestStatus { START = 0, FINISH = 1, Failed = 2 };
enum class QuestType { NEW = 0, MAIN = 1 };
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The videos need the `Instance`, which the boot makes. The static operations work without it.
class SDKManager : public Persistent<SDKManager> {
 public:
  // Asks the partner for a video; one that pays out raises OnViewVideoCallBack, once, with the
  // placement and value of this request. While none is ready the button waits, for ten seconds at
  // most, with its child "picLoad" shown in place of "lblFree".
  void ShowRewardAd(VOQPoints::ADTrigger trigger, Button& btnVideo, std::optional<int> value = {});
  // Ends a wait and gives its button back. The flag changes nothing.
  void StopShowRewardAD(bool isBiPoint);
  bool IsRewardAdReady(VOQPoints::ADTrigger trigger) const;
  void LoadRewardAd();
  // The placement's name.
  static std::string_view GetADTrigger(VOQPoints::ADTrigger ad);
  // Whether the ad facade has reported a video on screen, and no reward since.
  static bool IsVideoing() { return Instance && Instance->videoing_; }

  // An analytics event, named in VOQPoint. An empty value sends the bare name.
  static void LogEvent(std::string_view eventName, std::string_view eventValue = {});
  static void LogByAnalytics(std::string_view eventName);
  // Only the first value is sent.
  static void LogByAnalytics(std::string_view eventName, const StringMap<std::string>& values);
  static std::string_view GetVOQEventName(std::string_view eventName) { return eventName; }
  // An attribution event, named in BranchPoint. It goes to the debug log only.
  static void LogEventBranch(std::string_view eventName, std::string_view eventValue = {});

  // These are empty, since no service stands behind them.
  static void LogAdjust(AttributionToken) {}
  static void LogByBranch(std::string_view /*eventName*/) {}
  static void LogByBranch(std::string_view /*eventName*/, const StringMap<std::string>&) {}
  static void LogClickVOQ(std::string_view /*eventName*/) {}
  static void LogQuest(int /*index*/, QuestStatus, QuestType, std::string_view /*name*/,
                       std::string_view /*id*/) {}
  static void LogQuest(int /*index*/, QuestStatus, QuestType, std::string_view /*name*/,
                       int /*progress*/) {}
  static void LogGdprPageShow() {}
  static void LogGdprAgree() {}
  static void LogGdprDisagree() {}
  static void LogPayment(std::string_view /*transactionId*/, double /*money*/,
                         double /*virtualAmount*/, std::string_view /*productId*/,
                         int /*productCount*/) {}

  // Whether the rating prompt may appear: only at the first asking of a process, from the second
  // launch on, and until the prompt has been shown.
  static bool IsShowRate();

  // Saves an error or an exception, and ignores every other type.
  static void HandleLog(std::string_view condition, std::string_view stackTrace, LogType type);
  // Appends a line to the error file in the data folder.
  static void Save(std::string_view message);

 private:
  void OnBecomeInstance() override;
  void OnFirstFrame() override;

  Routine YieldLoadVideo();
  Routine YieldLoadRewardAD();
  void OnRewardADrequest(VOQPoints::ADTrigger trigger);
  void ShowVideo(std::string_view position);

  void OnRewardAdShow() { videoing_ = true; }
  // A click on a video is no concern of the game's.
  void OnRewardAdClick() {}
  void OnRewardAdClose() { LoadRewardAd(); }
  void OnRewardAdReward(const VideoReward& video);

  // The button that waits, and the routine that waits with it.
  Handle<Button> btnVideo_;
  RoutineHandle loadCoroutine_;
  // The latest request, which a video shown after a wait pays for.
  VideoReward obj_;
  bool videoing_ = false;
  bool rating_asked_ = false;
};

}  // namespace deepworks

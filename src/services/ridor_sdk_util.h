// The bridge to the partner component, which shows the videos and records the funnel events. A call
// that fails is logged, and the game goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

class RidorSdkUtil : public Component {
 public:
  // Told whether the video paid out.
  using AdCallback = std::function<void(bool)>;

  // The node that the partner sends its answers to, and their method.
  static constexpr std::string_view CALLBACK_OBJ = "RidorSdkUtil";
  static constexpr char kAnswerMethod[] = "OnAdCallback";

  // Funnel events that go out at every click.
  static constexpr std::string_view Click_1 = "Click_1";
  static constexpr std::string_view Click_2 = "Click_2";
  static constexpr std::string_view Click_3 = "Click_3";
  static constexpr std::string_view Click_4 = "Click_4";
  static constexpr std::string_view Click_5 = "Click_5";
  static constexpr std::string_view Click_6 = "Click_6";
  static constexpr std::string_view Click_7 = "Click_7";
  static constexpr std::string_view Click_8 = "Click_8";
  static constexpr std::string_view Click_9 = "Click_9";
  static constexpr std::string_view Click_10 = "Click_10";
  static constexpr std::string_view Click_11 = "Click_11";

  // Makes the bridge when there is none.
  static RidorSdkUtil& GetInstance();

  // Shows a video. The callback gets the first answer for the position, unless a later show for
  // the same position replaces it first.
  void CreateAd(std::string_view adPostionName, AdCallback callback);
  // Takes the partner's answer, "position|result". A result of "0", or none, has paid out. An
  // answer for a position that no show awaits, a repeated one among them, is logged and dropped.
  void OnAdCallback(std::string_view positionAdResult);
  bool IsEnabledAd(std::string_view adPostionName);

  void LogEvent(std::string_view key, std::string_view value = {});
  void LogEvent(std::string_view key, const StringMap<std::string>& values);

  // Sends a funnel event such as "New_5", unless this installation has sent it before.
  static void LogOnce(std::string_view key);
  // The mark behind that: the integer 1 under the key, written without any event.
  static bool Logged(std::string_view key);
  static void SetLog(std::string_view key);

  static inline Handle<RidorSdkUtil> instance;

 private:
  void OnMessage(std::string_view method, std::string_view text) override;

  StringMap<AdCallback> callbackMap_;
};

struct IOSUnit {
  static bool IsChina() { return false; }
};

}  // namespace deepworks

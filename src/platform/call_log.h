// A record of what left the game, for the driver and for tests.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace recipient {
inline constexpr std::string_view kPartner = "partner";
inline constexpr std::string_view kAnalytics = "analytics";
inline constexpr std::string_view kStore = "store";
inline constexpr std::string_view kBrowser = "browser";
inline constexpr std::string_view kAudio = "audio";
// A message box.
inline constexpr std::string_view kDesktop = "desktop";
}  // namespace recipient

struct Call {
  // One of the recipients above.
  std::string_view to;
  // The method, or the clip.
  std::string name;
  std::vector<std::string> args;

  bool operator==(const Call&) const = default;
};

// Devices take it by pointer. The game in its window gives them none, since nobody would empty it.
class CallLog {
 public:
  void Record(Call call) { calls_.push_back(std::move(call)); }

  // The calls since this was last asked, oldest first.
  std::vector<Call> Take() { return std::exchange(calls_, {}); }

 private:
  std::vector<Call> calls_;
};

}  // namespace platform

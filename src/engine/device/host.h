// Facts about the device, and the small services of its operating system.
#pragma once

#include <string>

namespace engine {

enum class Reachability { kNone, kCarrier, kLocalNetwork };

class Host {
 public:
  virtual ~Host() = default;

  // A tag such as "en", "de-AT" or "zh-TW".
  virtual std::string SystemLanguage() const = 0;
  virtual Reachability Network() const = 0;
  virtual bool SupportsPressure() const = 0;

  virtual void SetKeepAwake(bool keep_awake) = 0;
  // Shows an http or https address in the browser. Anything else is logged and refused.
  virtual void OpenUrl(const std::string& url) = 0;
  // Tells the player of a fault in a box of the system's own, which needs no window of the game's,
  // and returns once the player has closed it.
  virtual void ShowMessageBox(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine

// The desktop that the game's window is on.
#pragma once

#include "engine/device/host.h"

namespace platform {

class DesktopHost final : public engine::Host {
 public:
  // From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as other programs choose theirs.
  std::string SystemLanguage() const override;
  // A local network, when some interface other than the loopback is connected.
  engine::Reachability Network() const override;
  bool SupportsPressure() const override { return false; }

  void SetKeepAwake(bool keep_awake) override;
  void OpenUrl(const std::string& url) override;
  // Also before SDL has started. Without a display there is none, and the caller's log has to do.
  void ShowMessageBox(const std::string& title, const std::string& text) override;
};

}  // namespace platform

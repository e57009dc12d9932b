// A device whose facts are whatever they are set to, and which only records the pages and the
// message boxes it is to show.
#pragma once

#include "engine/device/host.h"
#include "platform/call_log.h"
#include "platform/network/web_address.h"

namespace platform {

class HeadlessHost final : public engine::Host {
 public:
  explicit HeadlessHost(CallLog* calls = nullptr) : calls_(calls) {}

  std::string SystemLanguage() const override { return language; }
  engine::Reachability Network() const override { return network; }
  bool SupportsPressure() const override { return false; }

  void SetKeepAwake(bool keep_awake) override { kept_awake = keep_awake; }
  void OpenUrl(const std::string& url) override {
    if (MayOpenInBrowser(url) && calls_) calls_->Record({recipient::kBrowser, "OpenUrl", {url}});
  }
  void ShowMessageBox(const std::string& title, const std::string& text) override {
    if (calls_) calls_->Record({recipient::kDesktop, "ShowMessageBox", {title, text}});
  }

  std::string language = "en";
  engine::Reachability network = engine::Reachability::kLocalNetwork;
  bool kept_awake = false;

 private:
  CallLog* calls_;
};

}  // namespace platform

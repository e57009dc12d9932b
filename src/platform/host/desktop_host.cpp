#include "platform/host/desktop_host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/network/web_address.h"

namespace platform {
namespace {

// The first locale that the variables name, without its encoding and variant: "de_AT".
std::string_view FirstLocale(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    const char* value = std::getenv(variable);
    const std::string_view names = value ? value : "";
    const std::string_view locale = names.substr(0, names.find_first_of(":.@"));
    if (!locale.empty()) return locale;
  }
  return {};
}

bool IsPlainLocale(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX";
}

bool IsConnected(const ifaddrs& interface) {
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
         !(interface.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

// As gettext does, the list in LANGUAGE is read only when the locale is not the plain one.
std::string DesktopHost::SystemLanguage() const {
  std::string_view locale = FirstLocale({"LC_ALL", "LC_MESSAGES", "LANG"});
  if (IsPlainLocale(locale)) return "en";
  if (const std::string_view listed = FirstLocale({"LANGUAGE"}); !listed.empty()) locale = listed;
  return engine::ReplaceAll(std::string(locale), "_", "-");
}

engine::Reachability DesktopHost::Network() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return engine::Reachability::kNone;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (IsConnected(*interface)) return engine::Reachability::kLocalNetwork;
  }
  return engine::Reachability::kNone;
}

void DesktopHost::SetKeepAwake(bool keep_awake) {
  keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopHost::OpenUrl(const std::string& url) {
  // SDL hands the address to the desktop's opener as one argument, with no shell between.
  if (MayOpenInBrowser(url) && SDL_OpenURL(url.c_str()) != 0) {
    engine::LogError("The browser did not open: {}", SDL_GetError());
  }
}

void DesktopHost::ShowMessageBox(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
    engine::LogDebug("No message box could be shown: {}", SDL_GetError());
  }
}

}  // namespace platform

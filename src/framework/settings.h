// What differs from one installation to the next: addresses, keys and switches. All of it is empty
// by default, and then nothing leaves the player's machine.
#pragma once

#include <string>

#include "engine/core/strings.h"
#include "framework/singletons.h"

namespace deepworks {

struct SettingValues {
  // The https address under which the remote settings documents lie.
  std::string remote_settings_base;
  // "host" or "host:port".
  std::string time_service_host;
  // Certificates to trust in place of the system's.
  std::string ca_file;
  std::string user_agreement_url;
  std::string privacy_policy_url;

  // The publisher's accounts with outside services. The key and the ids are never logged.
  std::string analytics_key;
  engine::StringMap<std::string> attribution_tokens;
  std::string second_network_app_id;
  std::string second_network_code_id;

  // The last two come from the command line, not from the settings file.
  // Where the game may keep files of its own, beside the saved game.
  std::string data_folder;
  // Real-money purchases are on, against the sandbox store.
  bool purchases = false;
};

// The values in force. The application fills them in before the first frame.
struct Settings : Singletons<Settings>, SettingValues {};

}  // namespace deepworks

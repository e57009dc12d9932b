/*
 * Turns the JSON settings file into SettingValues. Read parses the document and hands each
 * top-level key to Apply, which finds the field for it. Faults are thrown as fragments such as "it
 * cannot be read", and ReadSettingsFile catches them and puts the file's name in front, so a new
 * message should read well after a colon.
 */
#include "app/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/strings.h"

namespace deepworks {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Ties a key of the file to the member that takes its value, so a new text setting needs just one
// more row in the table below.
struct TextSetting {
  std::string_view key;
  std::string SettingValues::*field;
};

constexpr TextSetting kTextSettings[] = {
    {"remote_settings_base", &SettingValues::remote_settings_base},
    {"time_service_host", &SettingValues::time_service_host},
    {"ca_file", &SettingValues::ca_file},
    {"user_agreement_url", &SettingValues::user_agreement_url},
    {"privacy_policy_url", &SettingValues::privacy_policy_url},
    {"analytics_key", &SettingValues::analytics_key},
    {"second_network_app_id", &SettingValues::second_network_app_id},
    {"second_network_code_id", &SettingValues::second_network_code_id},
};
constexpr std::string_view kTokensKey = "attribution_tokens";
// A path is quoted at a length that holds any usual one whole.
constexpr std::size_t kQuotedPathLength = 200;

Json Parse(const fs::path& file) {
  std::ifstream stream(file);
  // On some systems a folder opens as a stream and fails only on reading, so it is ruled out
  // explicitly.
  if (!stream || fs::is_directory(file)) throw std::runtime_error("it cannot be read");
  try {
    return Json::parse(stream);
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text that it stopped at, which may be a key.
    throw std::runtime_error(fmt::format("it is not JSON at byte {}", error.byte));
  } catch (const Json::out_of_range&) {
    throw std::runtime_error("it holds a number that is out of range");
  }
}

std::string TextOf(const std::string& key, const Json& value) {
  // The message names the key and leaves out the value, which may be a secret.
  if (!value.is_string()) throw std::runtime_error(Quoted(key) + " must be a text in quotes");
  return value;
}

void Apply(const std::string& key, const Json& value, SettingValues& settings) {
  if (key == kTokensKey) {
    if (!value.is_object()) throw std::runtime_error(Quoted(key) + " must map names to tokens");
    for (const auto& [name, token] : value.items()) {
      settings.attribution_tokens[name] = TextOf(name, token);
    }
    return;
  }
  const auto* setting = std::ranges::find(kTextSettings, key, &TextSetting::key);
  // An unknown key is an error, so a misspelt setting is reported and not silently ignored.
  if (setting == std::end(kTextSettings)) {
    throw std::runtime_error("there is no setting " + Quoted(key));
  }
  // The arrow binds first: this is settings.*(setting->field).
  settings.*setting->field = TextOf(key, value);
}

SettingValues Read(const fs::path& file) {
  const Json document = Parse(file);
  if (!document.is_object()) throw std::runtime_error("it must hold one JSON object");
  // Keys that the file leaves out keep the defaults of SettingValues.
  SettingValues settings;
  for (const auto& [key, value] : document.items()) Apply(key, value, settings);

  if (!settings.ca_file.empty()) {
    // A relative path counts from the settings file's folder: "certs/ca.pem" in
    // /etc/game/settings.json becomes /etc/game/certs/ca.pem. An absolute path replaces the folder
    // and stays as it is. The test below then reports an unreadable file now, not at the first
    // connection.
    settings.ca_file = file.parent_path() / settings.ca_file;
    if (!std::ifstream(settings.ca_file)) throw std::runtime_error("its ca_file cannot be read");
  }
  return settings;
}

}  // namespace

SettingValues ReadSettingsFile(const fs::path& file) {
  try {
    return Read(file);
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(fmt::format("Settings file {}: {}",
                                         Quoted(file.string(), kQuotedPathLength), fault.what()));
  }
}

}  // namespace deepworks

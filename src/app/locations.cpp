/*
 * Works out where the assets, the saved game and the settings file are. Missing assets or a
 * missing home are errors, while a missing settings file is an ordinary empty answer.
 */
#include "app/locations.h"

#include <stdexcept>

#include "platform/storage/user_folders.h"

namespace deepworks {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "deepworks";

}  // namespace

// A program in /opt/game/bin looks in /opt/game/assets and then in /opt/game/share/deepworks, and
// takes the first folder that holds a manifest.xml.
fs::path FindAssetFolder(const fs::path& program_folder) {
  const fs::path prefix = program_folder.parent_path();
  for (const fs::path& folder : {prefix / "assets", prefix / "share" / kFolderName}) {
    if (fs::exists(folder / "manifest.xml")) return folder;
  }
  throw std::runtime_error("Found neither assets nor share/deepworks in " + prefix.string());
}

fs::path DefaultDataFolder() {
  if (const auto folder = platform::UserDataFolder(kFolderName)) return *folder;
  throw std::runtime_error("There is no home folder to save the game in; give --data-dir");
}

std::optional<fs::path> FindSettingsFile() {
  const auto folder = platform::UserConfigFolder(kFolderName);
  if (!folder) return std::nullopt;
  const fs::path file = *folder / "settings.json";
  // With the error code, a folder that cannot be looked into counts as having no file instead of
  // throwing.
  if (std::error_code unreachable; !fs::exists(file, unreachable)) return std::nullopt;
  return file;
}

}  // namespace deepworks

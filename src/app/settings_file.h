// Reads the JSON settings file, whose keys docs/desktop.md lists.
#pragma once

#include <filesystem>

#include "framework/settings.h"

namespace deepworks {

// Throws std::runtime_error with one line that names the file and its fault, but no secret in it.
SettingValues ReadSettingsFile(const std::filesystem::path& file);

}  // namespace deepworks

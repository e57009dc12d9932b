// Where the game's files are when the command line does not say.
#pragma once

#include <filesystem>
#include <optional>

namespace deepworks {

// The assets that belong to a program in a build tree or an installation. Throws
// std::runtime_error when there are none.
std::filesystem::path FindAssetFolder(const std::filesystem::path& program_folder);

// Throws std::runtime_error when the user has no home.
std::filesystem::path DefaultDataFolder();

// The settings file in the user's config folder, if there is one.
std::optional<std::filesystem::path> FindSettingsFile();

}  // namespace deepworks

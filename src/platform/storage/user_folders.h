// Where an application's files belong on this desktop.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The application's folder under $XDG_DATA_HOME or ~/.local/share; nothing without a home.
std::optional<std::filesystem::path> UserDataFolder(std::string_view application);

// The application's folder under $XDG_CONFIG_HOME or ~/.config; nothing without a home.
std::optional<std::filesystem::path> UserConfigFolder(std::string_view application);

// The folder that holds the running program, with links resolved.
std::filesystem::path ProgramFolder();

}  // namespace platform

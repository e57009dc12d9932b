/*
 * Works out per-user folders from the XDG variables, with HOME as the fallback, and finds the
 * folder of the running program.
 */
#include "platform/storage/user_folders.h"

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

// By the XDG rules, an empty or relative value counts as unset.
std::optional<fs::path> FolderNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

std::optional<fs::path> UserFolder(const char* variable, const char* below_home,
                                   std::string_view application) {
  // The variable names the base folder itself, so below_home joins in only under HOME: with
  // HOME=/home/u and no XDG_DATA_HOME, "game" gives /home/u/.local/share/game.
  if (const auto base = FolderNamedBy(variable)) return *base / application;
  if (const auto home = FolderNamedBy("HOME")) return *home / below_home / application;
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> UserDataFolder(std::string_view application) {
  return UserFolder("XDG_DATA_HOME", ".local/share", application);
}

std::optional<fs::path> UserConfigFolder(std::string_view application) {
  return UserFolder("XDG_CONFIG_HOME", ".config", application);
}

// Linux points this link at the running executable; read_symlink throws if it cannot be read.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace platform

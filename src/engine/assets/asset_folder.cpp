/*
 * Turns names relative to the asset folder into real locations, trying the roots in order. Read
 * and Exists both go through Locate, which answers with an empty string for a refused or absent
 * name; List checks its pattern by the same rule.
 */
#include "engine/assets/asset_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view file) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the set; a plain literal would end before it.
  return file.find_first_of("\\:\0"sv) == std::string_view::npos &&
         std::ranges::none_of(Split(file, '/'), [](std::string_view piece) {
           // An empty piece comes from a leading, trailing or doubled slash, as in "a//b".
           return piece.empty() || piece == "..";
         });
}

}  // namespace

std::string AssetFolder::Read(std::string_view file) const {
  const std::string location = Locate(file);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(location, error);
  // On an error the reported size is the largest possible number, so it must not reach the
  // allocation.
  std::string bytes(error ? 0 : size, '\0');
  if (error || !std::ifstream(location, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error(fmt::format("{}: the file cannot be read", file));
  }
  return bytes;
}

std::vector<std::string> AssetFolder::List(std::string_view pattern) const {
  if (!StaysInside(pattern)) return {};
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) {
    return Exists(pattern) ? std::vector{std::string(pattern)} : std::vector<std::string>();
  }

  const std::string folder(pattern.substr(0, star));
  std::set<std::string> files;
  for (const std::string& root : roots_) {
    // With an error code, a root that lacks the folder yields no entries instead of throwing.
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, absent)) {
      const std::string name = entry.path().filename();
      if (name.ends_with(pattern.substr(star + 1))) files.insert(folder + name);
    }
  }
  return {files.begin(), files.end()};
}

std::string AssetFolder::Locate(std::string_view file) const {
  if (!StaysInside(file)) return {};
  for (const std::string& root : roots_) {
    const fs::path location = fs::path(root) / file;
    if (std::error_code absent; fs::is_regular_file(location, absent)) return location;
  }
  return {};
}

}  // namespace engine

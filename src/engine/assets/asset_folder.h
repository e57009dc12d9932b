// The files under the asset folder. No name can reach outside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetFolder {
 public:
  // With several roots, a file comes from the first that has it.
  explicit AssetFolder(std::vector<std::string> roots) : roots_(std::move(roots)) {}

  bool Exists(std::string_view file) const { return !Locate(file).empty(); }
  // Throws std::runtime_error when the file is absent or unreadable.
  std::string Read(std::string_view file) const;
  // The files that "folder/*.ending" stands for, sorted. Without a star, the file if it exists.
  std::vector<std::string> List(std::string_view pattern) const;

 private:
  std::string Locate(std::string_view file) const;

  std::vector<std::string> roots_;
};

}  // namespace engine

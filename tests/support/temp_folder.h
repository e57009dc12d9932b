// A folder of a test's own, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace deepworks::test {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }

  // Writes a file below the folder, with any folders it needs, and gives its path.
  std::filesystem::path Write(std::string_view file, std::string_view content) const;
  // Empty when there is no such file.
  std::string Read(std::string_view file) const;

 private:
  std::filesystem::path path_;
};

}  // namespace deepworks::test

/*
 * Makes a uniquely named folder under the system's temporary one, writes and reads files below it,
 * and deletes the whole tree when the object dies.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace deepworks::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "deepworks-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = name;
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed removal is dropped here and the folder stays behind.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(std::string_view file, std::string_view content) const {
  fs::path path = path_ / file;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::string TempFolder::Read(std::string_view file) const {
  std::ostringstream content;
  content << std::ifstream(path_ / file, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace deepworks::test

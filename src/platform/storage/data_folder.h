// A folder that one running game has to itself.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  // Makes the folder if need be and locks it. The lock ends with this object or with the process,
  // however that dies. Throws std::runtime_error when the folder is read-only or in use.
  explicit DataFolder(std::filesystem::path path);

  std::filesystem::path PathOf(std::string_view name) const { return path_ / name; }

  // Even after a power cut the file is either as it was or complete. Throws std::runtime_error.
  void WriteAtomically(std::string_view name, std::string_view bytes) const;

 private:
  class Descriptor {
   public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Number() const { return number_; }

   private:
    int number_;
  };

  std::filesystem::path path_;
  Descriptor lock_;
};

// Throws std::runtime_error, with the reason, unless this process may change the file or folder.
void RequireWritable(const std::filesystem::path& path);

}  // namespace platform

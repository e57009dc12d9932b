/*
 * Claims a folder with flock and replaces files in it whole. The descriptor in lock_ holds the
 * lock for the life of the object, and WriteAtomically uses it again to flush the folder itself.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

[[noreturn]] void CannotWrite(const fs::path& path, int error) {
  throw std::system_error(error, std::generic_category(),
                          fmt::format("Cannot write to {}", path.string()));
}

int MakeAndOpen(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) CannotWrite(folder, error.value());
  RequireWritable(folder);
  // A browser that the game starts must not inherit the lock.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) CannotWrite(folder, errno);
  return descriptor;
}

bool WriteToDisk(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take fewer bytes than asked: if 60 of 100 go out, the loop goes on with the
    // other 40. An interrupted call is tried again.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(descriptor) == 0;
}

}  // namespace

void RequireWritable(const fs::path& path) {
  // AT_EACCESS tests the effective user, whose rights count when files are opened.
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) CannotWrite(path, errno);
}

DataFolder::Descriptor::~Descriptor() {
  if (number_ >= 0) close(number_);
}

// path_ must be declared before lock_, whose initialiser reads it. If the lock is refused, lock_
// still closes its descriptor.
DataFolder::DataFolder(fs::path path) : path_(std::move(path)), lock_(MakeAndOpen(path_)) {
  if (flock(lock_.Number(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) CannotWrite(path_, errno);
  throw std::runtime_error(
      fmt::format("Another game is already using the data folder {}", path_.string()));
}

void DataFolder::WriteAtomically(std::string_view name, std::string_view bytes) const {
  const fs::path target = PathOf(name);
  // Every write uses this one draft, so writes must not overlap.
  const fs::path draft = PathOf("unfinished.tmp");
  const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
  // The bytes are on disk before rename swaps the draft in.
  if (file.Number() < 0 || !WriteToDisk(file.Number(), bytes) ||
      rename(draft.c_str(), target.c_str()) != 0) {
    // Kept because unlink may overwrite errno.
    const int error = errno;
    unlink(draft.c_str());
    CannotWrite(target, error);
  }
  // Flushes the folder entry, so the rename too survives a power cut.
  fsync(lock_.Number());
}

}  // namespace platform

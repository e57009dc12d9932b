// Reads the write-ahead log of an SQLite database as the database itself recovers it: frame by
// frame while the salts and the running checksum hold, and only up to the last commit frame.
#pragma once

#include <cstdint>
#include <filesystem>

namespace kills {

struct WalState {
  // Changes with each restart of the log, as after the log has been copied into the database.
  std::uint64_t salts = 0;
  // The transactions that are complete in this restart of the log.
  int commits = 0;
  // Sound frames after the last commit frame: a transaction that was being written.
  int open_frames = 0;
  // Bytes after the last sound frame that do not make a sound frame, as of a frame half written.
  bool cut = false;

  // A commit was under way: SQLite drops what it had written.
  bool Torn() const { return open_frames > 0 || cut; }
};

class WalReader {
 public:
  explicit WalReader(std::filesystem::path file) : file_(std::move(file)) {}

  // Reads on from where the last call reached, or from the start when the log has restarted. A
  // missing or empty log reads as no commit.
  WalState Read();

 private:
  struct Sum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool operator==(const Sum&) const = default;
  };

  void Restart(std::uint64_t salts, Sum header_sum, std::uint32_t page_size, bool big_endian);
  Sum Add(Sum sum, const unsigned char* bytes, std::size_t size) const;

  std::filesystem::path file_;
  WalState state_;
  std::uint32_t page_size_ = 0;
  bool big_endian_ = false;
  // Where the last commit frame ends, and the checksum there.
  std::int64_t committed_end_ = 0;
  Sum committed_sum_;
};

}  // namespace kills

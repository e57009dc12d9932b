/*
 * Follows a write-ahead log across calls of WalReader::Read. Each call opens the file anew,
 * compares the log's header with what it remembers, and then starts over or goes on from the end
 * of the last commit frame. The running checksum ties each frame to those before it, so the offset
 * and the sum at that commit are kept together. Frames after it count as open until a later commit
 * frame closes them.
 */
#include "kills/wal.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace kills {
namespace {

constexpr std::uint32_t kMagic = 0x377f0682;  // Its lowest bit says the checksums' byte order.
constexpr std::int64_t kHeaderSize = 32;
constexpr std::int64_t kFrameHeaderSize = 24;

std::uint32_t BigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[1]} << 8 | bytes[0];
}

// Joins both salts into one number, so that one comparison tells a round of the log from another.
std::uint64_t SaltsOf(const unsigned char* bytes) {
  return std::uint64_t{BigEndian(bytes)} << 32 | BigEndian(bytes + 4);
}

class File {
 public:
  explicit File(const std::filesystem::path& path)
      : number_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (number_ >= 0) close(number_);
  }

  // The bytes that could be read there, at most that many.
  std::int64_t ReadAt(std::int64_t offset, unsigned char* bytes, std::int64_t size) const {
    std::int64_t done = 0;
    // pread may return fewer bytes than asked, so this goes on until the size is reached, the file
    // ends or an error occurs. A file that did not open gives 0 bytes, which Read takes for a log
    // without a header.
    while (number_ >= 0 && done < size) {
      const ssize_t got = pread(number_, bytes + done, size - done, offset + done);
      if (got <= 0) break;
      done += got;
    }
    return done;
  }

 private:
  int number_;
};

}  // namespace

// Each sum feeds the other, modulo 2^32, so the order of the words counts. From zero sums, the
// words 1 and 2 give first = 1 and second = 2 + 1 = 3.
WalReader::Sum WalReader::Add(Sum sum, const unsigned char* bytes, std::size_t size) const {
  for (std::size_t at = 0; at + 8 <= size; at += 8) {
    const auto word = big_endian_ ? BigEndian : LittleEndian;
    sum.first += word(bytes + at) + sum.second;
    sum.second += word(bytes + at + 4) + sum.first;
  }
  return sum;
}

void WalReader::Restart(std::uint64_t salts, Sum header_sum, std::uint32_t page_size,
                        bool big_endian) {
  state_ = {.salts = salts};
  page_size_ = page_size;
  big_endian_ = big_endian;
  committed_end_ = kHeaderSize;
  committed_sum_ = header_sum;
}

WalState WalReader::Read() {
  const File file(file_);
  std::array<unsigned char, kHeaderSize> header{};
  if (file.ReadAt(0, header.data(), kHeaderSize) < kHeaderSize ||
      (BigEndian(header.data()) & ~1u) != kMagic) {
    state_ = {};
    committed_end_ = 0;
    return state_;
  }
  const std::uint64_t salts = SaltsOf(header.data() + 16);
  const std::uint32_t page_size = BigEndian(header.data() + 8);
  // An end of 0 says that no valid header is held, so the header is judged again even if its salts
  // happen to equal those in the state.
  if (committed_end_ == 0 || salts != state_.salts || page_size != page_size_) {
    // Add takes the byte order from this member, so it must be set before the header is summed.
    big_endian_ = (BigEndian(header.data()) & 1u) != 0;
    const Sum sum = Add({}, header.data(), 24);
    if (sum != Sum{BigEndian(header.data() + 24), BigEndian(header.data() + 28)}) {
      state_ = {};
      committed_end_ = 0;
      return state_;
    }
    Restart(salts, sum, page_size, big_endian_);
  }

  // A transaction after the last commit may yet be rolled back and written over, so it is read
  // afresh each time.
  std::vector<unsigned char> frame(kFrameHeaderSize + page_size_);
  // With pages of 4096 bytes a frame takes 4120, so the first starts at 32 and the second at 4152.
  const auto frame_size = static_cast<std::int64_t>(frame.size());
  Sum sum = committed_sum_;
  std::int64_t end = committed_end_;
  state_.open_frames = 0;
  state_.cut = false;
  for (;;) {
    const std::int64_t got = file.ReadAt(end, frame.data(), frame_size);
    if (got < frame_size) {
      state_.cut = got > 0;
      break;
    }
    const unsigned char* head = frame.data();
    Sum next = Add(sum, head, 8);
    next = Add(next, head + kFrameHeaderSize, page_size_);
    if (SaltsOf(head + 8) != salts || next != Sum{BigEndian(head + 16), BigEndian(head + 20)}) {
      // A frame of an earlier round of the log has other salts; one of this round, a wrong sum.
      state_.cut = SaltsOf(head + 8) == salts;
      break;
    }
    sum = next;
    end += frame_size;
    // A commit frame holds the database's size in pages here, other frames 0. Only a commit moves
    // the saved end, so no later call counts it twice.
    if (BigEndian(head + 4) != 0) {
      ++state_.commits;
      state_.open_frames = 0;
      committed_end_ = end;
      committed_sum_ = sum;
    } else {
      ++state_.open_frames;
    }
  }
  return state_;
}

}  // namespace kills

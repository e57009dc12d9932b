/*
 * Decodes a packed table cell by cell. The numeric reads, dates and strings all draw on readBytes,
 * the one place that moves the position and notices the end of the data. A row's Columns calls
 * back into Integer, Float and String, so cells are read in the order in which the row names its
 * columns.
 */
#include "data/table_reader.h"

#include <bit>
#include <stdexcept>

#include "engine/core/log.h"

namespace deepworks {
namespace {

constexpr std::uint64_t t19700101 = 621'355'968'000'000'000;
constexpr std::uint64_t time_factor = 10'000;

// A string's length counts the bytes of the length itself.
constexpr int kLengthBytes = 2;

}  // namespace

std::string_view TableReader::readBytes(std::size_t count) {
  // substr shortens the piece to what is left, and the position moves by that length before the
  // throw, so it never passes the end and a later substr stays valid.
  const std::string_view bytes = raws_.substr(position_, count);
  position_ += bytes.size();
  if (bytes.size() < count) throw std::out_of_range("the table ends inside a cell");
  return bytes;
}

template <typename Number>
Number TableReader::ReadBigEndian() {
  std::uint64_t value = 0;
  // The bytes are taken as unsigned so that 0x80 and above do not smear sign bits over the value.
  // FF FE becomes 65534, and the cast to a 16-bit number then gives -2.
  for (const unsigned char byte : readBytes(sizeof(Number))) value = value << 8 | byte;
  return static_cast<Number>(value);
}

std::int16_t TableReader::readShort() { return ReadBigEndian<std::int16_t>(); }

std::int32_t TableReader::readInt() { return ReadBigEndian<std::int32_t>(); }

std::int64_t TableReader::readLong() { return ReadBigEndian<std::int64_t>(); }

float TableReader::readFloat() { return std::bit_cast<float>(readInt()); }

double TableReader::readDouble() { return std::bit_cast<double>(readLong()); }

bool TableReader::readBool() { return readShort() == 1; }

std::int64_t TableReader::readDate() {
  // The sum is unsigned, so a negative time wraps round to the right tick before 1970. A stored
  // 1000 adds 10,000,000 ticks.
  return static_cast<std::int64_t>(t19700101 + ReadBigEndian<std::uint64_t>() * time_factor);
}

std::string TableReader::readLocalString() {
  try {
    const int size = readShort() - kLengthBytes;
    // A stored length of 5 means 3 bytes of text. Without this test a negative size would become a
    // huge count and readBytes would run to the end of the table.
    if (size < 0) throw std::out_of_range("the length is too small");
    return std::string(readBytes(size));
  } catch (const std::out_of_range& fault) {
    engine::LogInfo("get string ecode error {}", fault.what());
    return {};
  }
}

void TableReader::Integer(std::string_view, int& field) {
  field = readInt();
  // The first integer column of a row is its key. The optional tells "not read yet" from a key of
  // 0, which a later column must not replace.
  if (!key_) key_ = field;
}

void TableReader::Float(std::string_view, float& field) { field = readFloat(); }

void TableReader::String(std::string_view, std::string& field) { field = readLocalString(); }

}  // namespace deepworks

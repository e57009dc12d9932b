// Reads the big-endian cells of a packed table, one after another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/local_bean.h"

namespace deepworks {

// A read past the end throws std::out_of_range and leaves the reader at the end.
class TableReader final : private ColumnVisitor {
 public:
  // The bytes must outlive the reader.
  explicit TableReader(std::string_view raws) : raws_(raws) {}

  // Fills the row from its length and its cells, and returns its key.
  template <typename Row>
  int ReadRow(Row& row) {
    key_.reset();
    row.messageLength = readShort();
    row.Columns(*this);
    return key_.value_or(0);
  }

  std::string_view readBytes(std::size_t count);
  std::int16_t readShort();
  std::int32_t readInt();
  std::int64_t readLong();
  float readFloat();
  double readDouble();
  bool readBool();
  // Stored as milliseconds since 1970, and given as 100-nanosecond ticks since the year 1.
  std::int64_t readDate();
  // Never throws: a string with a faulty length is logged and reads as empty.
  std::string readLocalString();
  std::string readCommonString() { return readLocalString(); }

 private:
  void Integer(std::string_view name, int& field) override;
  void Float(std::string_view name, float& field) override;
  void String(std::string_view name, std::string& field) override;

  template <typename Number>
  Number ReadBigEndian();

  std::string_view raws_;
  std::size_t position_ = 0;
  std::optional<int> key_;
};

}  // namespace deepworks

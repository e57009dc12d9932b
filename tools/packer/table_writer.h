// Writes rows in the packed form that the game's table reader takes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/local_bean.h"

namespace packer {

class TableWriter final : private deepworks::ColumnVisitor {
 public:
  static constexpr std::size_t kLengthBytes = 2;
  static constexpr std::size_t kMaxLength = std::numeric_limits<std::int16_t>::max();
  // A string's length prefix counts its own two bytes, so 32767 - 2 = 32765 bytes of text are the
  // most that keep the prefix within a signed 16-bit range.
  static constexpr std::size_t kMaxStringBytes = kMaxLength - kLengthBytes;

  // No string may be longer than kMaxStringBytes.
  template <typename Row>
  static std::string Pack(const std::vector<Row>& rows) {
    TableWriter table;
    table.Write(static_cast<std::uint32_t>(rows.size()));
    // Each row is copied because Columns hands out mutable references to the fields, and `rows` is
    // const.
    for (Row row : rows) {
      // A row is packed into its own writer first, since its length has to come before its bytes.
      TableWriter cells;
      row.Columns(cells);
      table.Write(static_cast<std::uint16_t>(std::min(cells.bytes_.size(), kMaxLength)));
      table.bytes_ += cells.bytes_;
    }
    return table.bytes_;
  }

 private:
  template <typename Unsigned>
  void Write(Unsigned value) {
    // Writes the highest byte first, whatever the host's byte order: the 16-bit value 258 becomes
    // the bytes 1 and 2.
    for (int byte = sizeof(value) - 1; byte >= 0; --byte) {
      bytes_ += static_cast<char>(value >> 8 * byte);
    }
  }

  void Integer(std::string_view, int& field) override { Write(static_cast<std::uint32_t>(field)); }
  void Float(std::string_view, float& field) override {
    Write(std::bit_cast<std::uint32_t>(field));
  }
  void String(std::string_view, std::string& field) override {
    // "abc" is written as the length 5 followed by its three bytes.
    Write(static_cast<std::uint16_t>(kLengthBytes + field.size()));
    bytes_ += field;
  }

  std::string bytes_;
};

}  // namespace packer

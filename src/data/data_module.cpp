#include "data/data_module.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace deepworks {

void LogMalformedCell(std::string_view cell) {
  // A damaged length makes a cell of kilobytes of the rows after it.
  constexpr std::size_t kQuotedLength = 40;
  std::string quoted(cell.substr(0, kQuotedLength));
  std::ranges::replace_if(
      quoted, [](char byte) { return byte < ' ' || byte > '~'; }, '?');
  engine::LogError("Malformed table cell \"{}\"", quoted);
}

}  // namespace deepworks

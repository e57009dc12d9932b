#include "packer/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace packer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The leading ones of a byte count the bytes of the character that it starts; a single one marks
// a byte inside a character.
bool IsUtf8(std::string_view text) {
  int awaited = 0;
  for (const unsigned char byte : text) {
    const int ones = std::countl_one(byte);
    if ((ones == 1) != (awaited > 0) || ones > 4) return false;
    awaited = ones == 1 ? awaited - 1 : std::max(ones - 1, 0);
  }
  return awaited == 0;
}

}  // namespace

std::string_view Sources::Read(const std::string& file) {
  const auto found = files_.find(file);
  if (found == files_.end()) {
    Refuse({file}, "", "the file is missing");
    return {};
  }
  std::string_view text = found->second;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Place place{file};
  for (const std::string_view line : engine::Split(text, '\n')) {
    if (!IsUtf8(line)) Refuse(place, "", "the line is not UTF-8");
    ++place.line;
  }
  return text;
}

void Sources::Refuse(const Place& place, std::string_view column, std::string_view reason) {
  refusals_.push_back(fmt::format("{}:{}: {}{}{}", place.file, place.line, column,
                                  column.empty() ? "" : ": ", reason));
}

}  // namespace packer

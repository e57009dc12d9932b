/*
 * Splits, trims, replaces and quotes text byte by byte. Split, Words and Trim return views into
 * the caller's text, which must outlive them, while the other functions return strings of their
 * own. Shortened and Quoted share CutAt, so both cut UTF-8 at the same places.
 */
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kCutMark = "\u2026";

// The end of at most `most` bytes of the text that splits no character.
std::size_t CutAt(std::string_view text, std::size_t most) {
  // UTF-8 continuation bytes have the form 10xxxxxx. The loop steps back while the first byte left
  // out is one: "a…" cut at 2 bytes ends at 1.
  const auto continues_character = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::size_t end = std::min(text.size(), most);
  while (end > 0 && end < text.size() && continues_character(text[end])) --end;
  return end;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // The rest counts even when empty: "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // The step runs after the push, so the last word in the list is the one to skip.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kSpace)));
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  // Without this, blank text would make substr throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches everywhere, and the loop might never end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends too.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Shortened(std::string_view text, std::size_t most) {
  const std::size_t end = CutAt(text, most);
  std::string shortened(text.substr(0, end));
  if (end < text.size()) shortened += kCutMark;
  return shortened;
}

std::string Quoted(std::string_view text, std::size_t most) {
  const std::size_t end = CutAt(text, most);
  std::string quoted = "\"";
  // The limit counts source bytes, so escapes can make the result longer.
  for (const char byte : text.substr(0, end)) {
    if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += byte;
    } else if (static_cast<unsigned char>(byte) < ' ' || byte == '\x7f') {
      quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    } else {
      quoted += byte;
    }
  }
  quoted += '"';
  if (end < text.size()) quoted += kCutMark;
  return quoted;
}

}  // namespace engine

/*
 * Checks how long or odd texts are shortened and escaped for messages. The limit counts bytes, and
 * a cut that would split a character moves back to its start: with a limit of 3, "ab" and a
 * two-byte letter give "ab".
 */
#include "engine/core/strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(QuotedTest, GivesAShortMarkedPrefixOnOneLine) {
  const std::tuple<std::string, std::size_t, std::string_view> cases[] = {
      {"ca_fiel", 60, R"("ca_fiel")"},
      {"", 60, R"("")"},
      {"say \"hi\"\\", 60, R"("say \"hi\"\\")"},
      {"one\ntwo\t\x7f\0"s, 60, R"("one\x0atwo\x09\x7f\x00")"},
      {std::string(1 << 20, 'k'), 5, "\"kkkkk\"\u2026"},
      {"abcde", 5, R"("abcde")"},
      // A character is never split.
      {"ab\u00e9", 3, "\"ab\"\u2026"},
      {"\u00e9\u00e9", 3, "\"\u00e9\"\u2026"},
  };
  for (const auto& [text, most, quoted] : cases) {
    // The label is cut short because one case is a megabyte long.
    EXPECT_EQ(Quoted(text, most), quoted) << text.substr(0, 20);
  }
  EXPECT_EQ(Shortened("--size=" + std::string(1000, '9'), 9), "--size=99\u2026");
  EXPECT_EQ(Shortened("ab\u00e9", 3), "ab\u2026");
  EXPECT_EQ(Shortened("short", 9), "short");
}

}  // namespace
}  // namespace engine

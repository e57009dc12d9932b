/*
 * Checks what DesktopHost and the user folder functions make of the process environment, which
 * ScopedVariable sets for the length of a scope. The opener test also puts a script of its own on
 * PATH, whose log shows what was really run.
 */
#include "platform/host/desktop_host.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/storage/user_folders.h"
#include "support/captured_log.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace test = deepworks::test;
using test::ScopedVariable;

TEST(DesktopHostTest, TakesTheLanguageFromTheEnvironment) {
  // LANGUAGE, a list whose first entry counts, wins only over a real locale: "ja:en" with zh_TW
  // gives ja, yet "zh_CN:en" with POSIX gives en, as does "ja" with no locale set. An empty LC_ALL
  // counts as unset and lets LANG decide.
  const struct {
    const char *language, *all, *lang, *tag;
  } cases[] = {
      {nullptr, nullptr, "de_AT.UTF-8", "de-AT"},
      {"", "zh_TW", "de_AT", "zh-TW"},
      {"ja:en", "zh_TW", "de_AT", "ja"},
      {nullptr, "", "fr_FR@euro", "fr-FR"},
      {nullptr, "C.UTF-8", "de_AT", "en"},
      {nullptr, nullptr, nullptr, "en"},
      {"zh_CN:en", "POSIX", "de_AT", "en"},
      {"ja", nullptr, nullptr, "en"},
      {"zh_Hant:zh", nullptr, "en_US.UTF-8", "zh-Hant"},
  };
  for (const auto& [language, all, lang, tag] : cases) {
    const ScopedVariable variables[] = {
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", nullptr}, {"LANG", lang}};
    EXPECT_EQ(DesktopHost().SystemLanguage(), tag);
  }
}

TEST(DesktopHostTest, HandsOnlyWebAddressesToTheOpenerAndUnchanged) {
  const test::TempFolder folder;
  // Logs the number of arguments and the first one, so a leading "1:" proves that the address came
  // through whole, neither split nor expanded by a shell.
  const auto opener = folder.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n");
  permissions(opener, std::filesystem::perms::owner_all);
  const ScopedVariable path("PATH", folder.Path().c_str());
  const test::CapturedLog log;

  DesktopHost host;
  const std::string long_url = "ftp://" + std::string(1 << 20, 'u');
  for (const std::string& url : std::vector<std::string>{"", "file:///etc/passwd", "--help",
                                                         "javascript:1", "http://a b", long_url}) {
    host.OpenUrl(url);
  }
  // One line for each refused address, kept short even for the one of over a million characters.
  EXPECT_EQ(log.lines.size(), 6u);
  EXPECT_THAT(log.lines, testing::Each(testing::SizeIs(testing::Lt(200))));

  host.OpenUrl("https://example.org/?a=$(id)&b=';'");
  while (folder.Read("xdg-open.log").empty()) std::this_thread::yield();
  EXPECT_EQ(folder.Read("xdg-open.log"), "1:https://example.org/?a=$(id)&b=';'\n");
}

TEST(UserFoldersTest, FollowTheXdgRules) {
  // A relative XDG_CONFIG_HOME is ignored in favour of .config below HOME.
  const ScopedVariable variables[] = {
      {"HOME", "/home/ada"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "relative"}};
  EXPECT_EQ(UserDataFolder("game"), "/data/game");
  EXPECT_EQ(UserConfigFolder("game"), "/home/ada/.config/game");

  const ScopedVariable no_data("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(UserDataFolder("game"), "/home/ada/.local/share/game");
  const ScopedVariable no_home("HOME", nullptr);
  EXPECT_EQ(UserDataFolder("game"), std::nullopt);
}

}  // namespace
}  // namespace platform

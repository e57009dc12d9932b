/*
 * Tests the start of the program: its options, its settings file and the places where it looks for
 * files. Two of the tests run the whole program and judge its exit status and what it prints,
 * while the others call the classes and functions directly, with a fake host where a message box
 * or a language is needed. Failures are tested as tables of an input and the words that its
 * message must contain. Tests that need files write them to a temporary folder of their own.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "app/failed_start.h"
#include "app/locations.h"
#include "app/settings_file.h"
#include "platform/storage/sqlite_preference_file.h"
#include "support/fake_devices.h"
#include "support/program.h"
#include "support/scoped_variable.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace deepworks {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(CommandLineTest, HelpListsTheOptions) {
  const auto result = test::RunProgram("deepworks", {"--help"});
  // Help is a success and goes to the normal output, whereas the failures in the next test end
  // with status 1 and are read from the errors.
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("--data-dir"), HasSubstr("--settings"), HasSubstr("--size")));
}

TEST(CommandLineTest, WhateverStopsTheStartIsOneClearLine) {
  const test::TempFolder folder;
  // Kept open until the test ends: the case that passes this very folder as the data folder is
  // refused because this object is already using it.
  const platform::SqlitePreferenceFile running_game(folder.Path());
  // A misspelt key must be refused by name, as ignoring it would hide the mistake. The same file
  // serves below as a parent folder, where nothing can be created because it is a regular file.
  const std::string typo = folder.Write("settings.json", R"({"ca_fiel": ""})");
  // Quoted at length, any of these would make a line of a hundred kilobytes or more.
  const std::string long_key =
      folder.Write("long.json", "{\"" + std::string(1 << 20, 'k') + "\": \"\"}");
  // The value 1 is not a text, so the message has to quote the token's name. That is another
  // message than the one for an unknown setting, and it must shorten its quote too.
  const std::string long_token = folder.Write(
      "token.json", R"({"attribution_tokens": {")" + std::string(1 << 20, 't') + R"(": 1}})");
  // Shorter than the megabyte above because it is passed as an argument: Linux with 4 KiB pages
  // accepts no single argument beyond 128 KiB, and the program would not even start.
  const std::string long_word(100'000, 'w');

  // The words show which check has answered. For the size these are a missing value, a missing
  // height, a side of zero and a side that is too large. The line break in a file name must come
  // out as \x0a, or the message would take two lines.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fast"}, "--fast"},
      {{"--size"}, "--size"},
      {{"--size", "540"}, "WxH"},
      {{"--size", "0x960"}, "WxH"},
      {{"--size", "540x99999"}, "WxH"},
      {{"--settings", "absent.json"}, "absent.json\": it cannot be read"},
      {{"--settings", "absent\nfile.json"}, "absent\\x0afile.json"},
      {{"--settings", typo}, "ca_fiel"},
      {{"--data-dir", typo + "/below"}, "Cannot write"},
      {{"--data-dir", folder.Path()}, "Another game"},
      {{"--settings", long_key}, "there is no setting \"kkkk"},
      {{"--settings", long_token}, "\"tttt"},
      {{"--size", long_word}, "not \"wwww"},
      {{"--" + long_word}, "--wwww"},
      {{"--settings", long_word}, "Settings file \"wwww"},
  };
  for (const auto& [arguments, words] : cases) {
    SCOPED_TRACE(arguments.back());
    const auto result = test::RunProgram("deepworks", arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, AllOf(testing::StartsWith("deepworks: "), HasSubstr(words)));
    // A single line break means a single line, whatever the input holds. The limit of 400 forces
    // long words to be cut, yet their first letters must remain, as the table looks for them.
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1);
    EXPECT_LT(result.errors.size(), 400);
  }
}

TEST(CommandLineTest, AFailedStartIsAlsoShownInAMessageBoxAndOnlyThen) {
  const test::TempFolder folder;
  const std::string not_json = folder.Write("settings.json", "{");
  // It throws where the game would run, after the arguments have been accepted; the next one
  // returns at once, like a game that ended well.
  const auto in_use = [](const Launch&) {
    throw std::runtime_error("Another game is already using the data folder");
  };
  const std::function<void(const Launch&)> plays = [](const Launch&) {};
  // The settings file is the single byte "{", so the text breaks off and the fault is reported one
  // past its end, at byte 2. The last case succeeds and must leave the list of boxes empty.
  const struct {
    std::vector<const char*> arguments;
    std::function<void(const Launch&)> program;
    int status;
    std::vector<std::string> boxes;
  } cases[] = {
      {{"--settings", not_json.c_str()},
       plays,
       1,
       {"Deepworks: Settings file \"" + not_json + "\": it is not JSON at byte 2"}},
      {{}, in_use, 1, {"Deepworks: Another game is already using the data folder"}},
      {{"--size", "540x960"}, plays, 0, {}},
  };
  for (const auto& [arguments, program, status, boxes] : cases) {
    // A new host for each case, so that the boxes of one case are not counted in the next.
    test::FakeHost host;
    CommandLine command_line("deepworks", "A game");
    command_line.ShowFailuresIn(host, "Deepworks");
    std::vector<const char*> argv = {"deepworks", "--data-dir", folder.Path().c_str()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(command_line.Run(static_cast<int>(argv.size()), argv.data(), program), status);
    EXPECT_EQ(host.message_boxes, boxes);
  }

  // A heading stands above the line that says why.
  test::FakeHost host;
  CommandLine command_line("deepworks", "A game");
  command_line.ShowFailuresIn(host, "Deepworks", [] { return std::string("It broke."); });
  const char* argv[] = {"deepworks", "--data-dir", folder.Path().c_str()};
  EXPECT_EQ(command_line.Run(3, argv, in_use), 1);
  EXPECT_THAT(host.message_boxes,
              testing::ElementsAre(
                  "Deepworks: It broke.\n\nAnother game is already using the data folder"));
}

// Nothing of the game is open, but the packed texts are: the heading is in the language of a
// first start on the device, and empty where the texts cannot be read.
TEST(CommandLineTest, AFailedStartIsHeadedInTheLanguageOfTheDevice) {
  // The device's tag need not match in full: "de-DE" finds German and "zh-Hant-TW" the traditional
  // script. Korean gets the English heading.
  const std::pair<const char*, const char*> cases[] = {
      {"de-DE", "Das Spiel konnte nicht starten."},
      {"ja", "ゲームを起動できませんでした。"},
      {"zh-Hant-TW", "遊戲無法啟動。"},
      {"ko-KR", "The game could not start."},
  };
  for (const auto& [language, heading] : cases) {
    test::FakeHost host;
    host.language = language;
    EXPECT_EQ(FailedStartHeading(host, test::AssetDir()), heading) << language;
  }
  // Without texts the heading is empty and nothing is thrown, so the reason for the failed start
  // can still be shown.
  const test::TempFolder empty;
  EXPECT_EQ(FailedStartHeading(test::FakeHost(), empty.Path()), "");
}

TEST(SettingsFileTest, ReadsEveryKeyAndFindsTheCertificatesBesideIt) {
  const test::TempFolder folder;
  // An empty file will do, but it must exist, since a ca_file that cannot be read is refused.
  const std::string certificates = folder.Write("ca.pem", "");
  const SettingValues read = ReadSettingsFile(folder.Write("settings.json", R"({
      "remote_settings_base": "base", "time_service_host": "time", "ca_file": "ca.pem",
      "user_agreement_url": "terms", "privacy_policy_url": "privacy", "analytics_key": "key",
      "attribution_tokens": {"reset": "abc123"},
      "second_network_app_id": "app", "second_network_code_id": "code"})"));

  // FieldsAre wants a matcher for each field in order, so a new field in SettingValues must be
  // added here too. The last two are not in the file and show their defaults.
  EXPECT_THAT(read, testing::FieldsAre("base", "time", certificates, "terms", "privacy", "key",
                                       testing::ElementsAre(testing::Pair("reset", "abc123")),
                                       "app", "code", "", false));
}

TEST(SettingsFileTest, NamesTheFaultButNeverASecret) {
  // The second text is 25 bytes long and ends inside a string, so its fault is at byte 26. The
  // number 1e999 exceeds the largest double, about 1.8e308, and so fails as out of range before
  // its type matters.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not JSON"},
      {R"({"analytics_key": "SECRET)", "not JSON at byte 26"},
      {R"(["SECRET"])", "one JSON object"},
      {R"({"analytics_key": ["SECRET"]})", R"("analytics_key" must be a text)"},
      {R"({"attribution_tokens": "SECRET"})", "must map names"},
      {R"({"attribution_tokens": {"reset": 1}})", R"("reset" must be a text)"},
      {R"({"second_network_app_id": 1e999})", "out of range"},
      {R"({"ca_file": "absent.pem"})", "ca_file cannot be read"},
  };
  const test::TempFolder folder;
  for (const auto& [content, words] : cases) {
    const std::string file = folder.Write("settings.json", content);
    EXPECT_THAT([&] { ReadSettingsFile(file); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr(file), HasSubstr(words), Not(HasSubstr("SECRET")))));
  }
}

TEST(LocationsTest, FindsTheAssetsOfABuildTreeOrAnInstallation) {
  const test::TempFolder prefix;
  EXPECT_THROW(FindAssetFolder(prefix.Path() / "bin"), std::runtime_error);
  // The first manifest is still there in the second round, so that round also shows that "assets"
  // is preferred to "share/deepworks". The "bin" folder itself is not created by the test.
  for (const char* manifest : {"share/deepworks/manifest.xml", "assets/manifest.xml"}) {
    const auto folder = prefix.Write(manifest, "").parent_path();
    EXPECT_EQ(FindAssetFolder(prefix.Path() / "bin"), folder);
  }
}

TEST(LocationsTest, TheUsersSettingsFileIsOptional) {
  const test::TempFolder config;
  // Points the search at the temporary folder; otherwise the settings of whoever runs the test
  // would decide the result.
  const test::ScopedVariable variable("XDG_CONFIG_HOME", config.Path().c_str());
  EXPECT_EQ(FindSettingsFile(), std::nullopt);
  const auto file = config.Write("deepworks/settings.json", "{}");
  EXPECT_EQ(FindSettingsFile(), file);
}

}  // namespace
}  // namespace deepworks

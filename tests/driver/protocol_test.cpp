/*
 * Runs the real driver program as a child process, feeds it commands on standard input, one to a
 * line, and checks the JSON replies, one to a line as well. Drive is the usual way in: it adds the
 * test's own data folder and demands a clean exit, so several calls in one test act as successive
 * runs over the same saved game. Tests that expect a failed start, read the log or need separate
 * folders call RunProgram themselves.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/core/strings.h"
#include "support/program.h"
#include "support/temp_folder.h"

namespace driver {
namespace {

namespace test = deepworks::test;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

constexpr char kOk[] = R"({"ok":true})";

class ProtocolTest : public testing::Test {
 protected:
  // The replies of one run of the real program, which must end well.
  Lines Drive(std::string_view commands, Lines options = {}) {
    // The folder belongs to the test, not to the call, so whatever one run saves is there for the
    // next.
    options.insert(options.end(), {"--data-dir", data_.Path()});
    const auto result = test::RunProgram("deepworks-drive", options, commands);
    EXPECT_EQ(result.status, 0) << result.errors;
    // The newline after the last reply is trimmed first, or the split would yield an empty extra
    // line.
    const auto lines = engine::Split(engine::Trim(result.output), '\n');
    return {lines.begin(), lines.end()};
  }

  test::TempFolder data_;
};

TEST_F(ProtocolTest, PreferencesKeepTheirKindFromOneRunToTheNext) {
  // The carriage return before one newline is tolerated, and the escape in the quoted text is
  // decoded. What follows quit is not run, so e reads as null in the next run.
  EXPECT_THAT(Drive("set a -7\nset b 3.0\nset c 0.1\nset d \"7 \\u00e9\"\r\nquit\nset e 1\n"),
              ElementsAre(kOk, kOk, kOk, kOk, R"({"ok":true,"problems":[],"calls":[]})"));
  // The kind survives along with the value: 3.0 does not come back as 3, nor -7 as -7.0. This run
  // ends at the end of its input, without quit, and that counts as a clean exit too.
  EXPECT_THAT(Drive("get a\nget b\nget c\nget d\nget e"),
              ElementsAre(R"({"ok":true,"value":-7})", R"({"ok":true,"value":3.0})",
                          R"({"ok":true,"value":0.1})", R"({"ok":true,"value":"7 é"})",
                          R"({"ok":true,"value":null})"));
}

TEST_F(ProtocolTest, AWrongCommandGetsOneRefusalAndTheRunGoesOn) {
  // Some lines cannot be parsed, others parse but cannot be carried out, such as "wait -1".
  // 2147483648 is one more than a signed 32-bit number holds, and 1e39 is beyond single precision,
  // which ends near 3.4e38.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command"},
      {"", "no command"},
      {"\xff", "no command"},
      {"wait", "usage: wait SECONDS"},
      {"wait soon", "usage"},
      {"wait 1 2", "usage"},
      {"wait -1", "cannot run"},
      {"away 1e300", "cannot be away"},
      {"touch 0 poke 1 1", "usage"},
      {"touch 0 down nan 1", "usage"},
      {"tap", "usage: tap PATH"},
      {"tap No Such/Node", "no node No Such/Node"},
      {"node Absent", "no node"},
      {"reveal Absent", "no node"},
      {"set a", "usage"},
      {"set a true", "a preference is"},
      {"set a 2147483648", "32-bit"},
      {"set a 1e39", "a preference is"},
      {"shot no/such/folder.png", "no/such/folder.png"},
      {"partner", "usage: partner MESSAGE"},
      {"quit now", "usage: quit"},
  };
  std::string commands;
  for (const auto& [command, words] : cases) commands += std::string(command) + '\n';

  const Lines replies = Drive(commands + "wait 0.1\n");
  // One reply for each line, the empty one included, plus one for the closing wait. The loop below
  // indexes by case, so a wrong count has to stop the test here.
  ASSERT_EQ(replies.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The parser rejects text that is not valid UTF-8, so the refusal of the \xff line must not
    // repeat that byte raw.
    const json reply = json::parse(replies[i]);
    EXPECT_EQ(reply.at("ok"), false) << cases[i].first;
    EXPECT_THAT(reply.value("error", ""), HasSubstr(cases[i].second));
  }
  // The wait still succeeds after "quit now", so a refused quit does not end the run.
  EXPECT_EQ(replies.back(), kOk);
}

TEST_F(ProtocolTest, PlaysAndDescribesTheGame) {
  const Lines replies = Drive(
      "tree\nwait 0.1\nplay 0.05\naway 60\ntouch 1 down 5 5\ntouch 1 move 6 6\ntouch 1 up 6 6\n"
      "wheel 5 5 -1\ndrag 5 5 9 9 0.1\ntree\ncalls\nproblems\nnode /UIRoot\n",
      {"--size", "270x480", "--clock", "1900000000", "--purchases", "--no-network"});

  ASSERT_EQ(replies.size(), 13u);
  EXPECT_THAT(replies, testing::Each(testing::StartsWith(R"({"ok":true)")));
  // No step has been taken yet, so there is no scene and the list is empty. The second tree, in
  // reply 9, has nodes.
  EXPECT_EQ(replies[0], R"({"ok":true,"nodes":[]})");
  EXPECT_THAT(replies[9], HasSubstr(R"("overflows":false)"));
  EXPECT_TRUE(json::parse(replies[10]).at("calls").is_array());
  EXPECT_EQ(replies[11], R"({"ok":true,"problems":[]})");
  // The rectangle is in pixels of the size asked for, and fields that do not apply to the node are
  // left out of the JSON.
  EXPECT_EQ(replies[12], R"({"ok":true,"path":"","visible":true,"rect":[0.0,0.0,270.0,480.0]})");
}

TEST_F(ProtocolTest, DeliversThePartnersMessagesToTheGame) {
  // The stand-in has answered the video of the offline income by itself, so both come too late.
  const Lines replies = Drive(
      "wait 1\naway 5000\nwait 1\ntap OffLineRewardView/GroupOffLine/btnVideo\nwait 1\n"
      "partner OffLine|0\npartner  Explore|1 \nproblems\n",
      {"--prepare", "middle"});
  ASSERT_EQ(replies.size(), 8u);
  // The partner command is answered with ok even when no video awaits the message. The complaint
  // turns up under problems.
  EXPECT_THAT(Lines(replies.begin(), replies.end() - 1), testing::Each(kOk));
  // Adjacent literals join, so the array has two entries, not four. The blanks around the second
  // message are gone from its report.
  EXPECT_EQ(json::parse(replies.back()).at("problems"),
            json::array({R"(The partner's answer "OffLine|0" is for no video that awaits one, )"
                         "and pays nothing",
                         R"(The partner's answer "Explore|1" is for no video that awaits one, )"
                         "and pays nothing"}));
}

TEST_F(ProtocolTest, TheSameSeedAndInputGiveTheSamePicture) {
  // A folder for each run, since the second would otherwise start from what the first had saved.
  const test::TempFolder first;
  const test::TempFolder second;
  for (const auto* folder : {&first, &second}) {
    test::RunProgram("deepworks-drive",
                     {"--data-dir", folder->Path(), "--seed", "7", "--size", "300x600"},
                     "wait 2\nshot " + (folder->Path() / "a picture.png").string());
  }
  const std::string picture = first.Read("a picture.png");
  EXPECT_EQ(engine::Sprite::FromPng(picture)->size, engine::Vec2(300, 600));
  // Compared as a plain truth value, because a failing EXPECT_EQ would print the bytes of both
  // pictures.
  EXPECT_TRUE(picture == second.Read("a picture.png"));
}

TEST_F(ProtocolTest, TheClockAndTheNetworkAreThoseOfTheOptions) {
  constexpr char kAskForNotice[] = "wait 1\nnode DailyRewardView/GroupBackGround/GroupNoNetWork\n";
  // Leaves a prepared save in the folder, which the two runs below go on from.
  Drive("quit\n", {"--prepare", "middle"});

  // Each start on a new day opens the calendar, which needs a network.
  EXPECT_THAT(Drive(kAskForNotice, {"--clock", "1800100000", "--no-network"}),
              ElementsAre(kOk, HasSubstr(R"("visible":true)")));
  // 100000 seconds after the previous run, more than the 86400 of a day, so the calendar opens
  // again.
  EXPECT_THAT(Drive(kAskForNotice, {"--clock", "1800200000"}),
              ElementsAre(kOk, HasSubstr(R"("visible":false)")));
}

TEST_F(ProtocolTest, OffersForMoneyComeOnlyWithTheirOption) {
  constexpr char kAskForOffer[] = "wait 1\nnode MainView/GroupButton/Side/btnNewUserGift\n";
  EXPECT_THAT(Drive(kAskForOffer, {"--prepare", "middle"}),
              ElementsAre(kOk, HasSubstr(R"("visible":false)")));
  // The same save without a new preparation; the option alone brings the offer.
  EXPECT_THAT(Drive(kAskForOffer, {"--purchases"}),
              ElementsAre(kOk, HasSubstr(R"("visible":true)")));
}

TEST_F(ProtocolTest, TheKeyOfTheSettingsReachesTheWrapperButNotEvenTheDebugLog) {
  const std::string settings = data_.Write("settings.json", R"({"analytics_key": "SESAME"})");
  const auto result = test::RunProgram(
      "deepworks-drive",
      {"--data-dir", data_.Path(), "--prepare", "middle", "--settings", settings, "--verbose"},
      "wait 1\naway 5000\nwait 1\ntap OffLineRewardView/GroupOffLine/btnVideo\ncalls\n");

  EXPECT_THAT(result.output, HasSubstr(R"({"to":"analytics","name":"a","args":["SESAME"]})"));
  // Shows that the debug log is on and covers the event, without which the absence of the key
  // below would prove nothing.
  EXPECT_THAT(result.errors, HasSubstr("debug: Analytics event OffLine"));
  EXPECT_THAT(result.errors, testing::Not(HasSubstr("SESAME")));
}

TEST_F(ProtocolTest, RefusesToStartWithoutAFolderOrWithAnUnknownScene) {
  const std::pair<Lines, const char*> cases[] = {
      {{}, "--data-dir is required"},
      {{"--data-dir", data_.Path(), "--scene", "Scene/Absent"}, "Scene/Absent"},
      {{"--data-dir", data_.Path(), "--clock", "99999999999999"}, "--clock"},
  };
  for (const auto& [options, words] : cases) {
    // Drive would not do here, as it adds the data folder and expects status 0. A refused start
    // exits with 1, writes no reply and names the cause on standard error.
    EXPECT_THAT(test::RunProgram("deepworks-drive", options, "wait 1\n"),
                testing::FieldsAre(1, "", HasSubstr(words)));
  }
}

}  // namespace
}  // namespace driver

/*
 * Checks how two JSON documents fetched over HTTPS change the game's constants. The ServedSettings
 * tests run a real curl client against a loopback server: a launch sends both requests, a later
 * frame applies the replies, and Changes() shows what differs from the built-in values. The Tuning
 * tests leave the network out and hand parsed members straight to ApplyTuning, to pin down which
 * values are accepted. Both rely on GameConfigs being renewed with the process, so that a case
 * starts from the built-in values.
 */
#include <fmt/ranges.h>

#include <chrono>
#include <map>
#include <memory>

#include "data/data_module_manager.h"
#include "economy/game_configs.h"
#include "framework/settings.h"
#include "platform/network/curl_http.h"
#include "services/remote_settings/documents.h"
#include "services/remote_settings/fetchers.h"
#include "services/remote_settings/tuning.h"
#include "services/service_stage.h"
#include "support/captured_log.h"
#include "support/loopback_server.h"

namespace deepworks::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Values = std::map<std::string, std::string>;

// Everything that the remote settings can change, as text.
Values ValuesOf(const GameConfigs& configs) {
  // fmt/ranges.h lets the same lambda print numbers, lists and the nested bands, so that unlike
  // types can be compared as text in one map.
  const auto text = [](const auto& value) { return fmt::format("{}", value); };
  return {
      {"videos", text(configs.isOpenDovoVazSDK)},
      {"explore time", text(configs.NowExploreDataVideoTime)},
      {"explore count", text(configs.ExploreCount)},
      {"fly layer", text(configs.ShowFlyRewardOpenLayer)},
      {"fly times", text(configs.ShowFlyRewardTime)},
      {"cooldown layer", text(configs.RefreshAdminCDOpenMineLayer)},
      {"offer layer", text(configs.VideoLevelUpOpenLayer)},
      {"offer time", text(configs.CheckVideoLevelUpTime)},
      {"offer cooldown", text(configs.VideoLevelUpCD)},
      {"bands", text(configs.DicVideoLevelUp)},
      {"deepest", text(configs.MineVideoMaxLevelUp)},
      {"above", text(configs.MineVideoMinLevelUp)},
      {"diamonds", text(configs.DoubleRewardVideoDiamond)},
      {"steps", fmt::to_string(fmt::join(configs.DailyBoxRewardArray, " "))},
      {"diamond time", text(configs.DoubleRewardVideoDiamondRefreshTime)},
  };
}

// The values in force that are not the built-in ones.
Values Changes() {
  const Values built_in = ValuesOf(GameConfigs());
  Values changes = ValuesOf(GameConfigs::Instance());
  // Both maps come from ValuesOf and have the same keys, so at() finds every entry. A document
  // that sends a built-in value back leaves no trace here.
  std::erase_if(changes,
                [&](const auto& entry) { return built_in.at(entry.first) == entry.second; });
  return changes;
}

constexpr char kTuningPath[] = "/live/JsonData_DovoVaz";
constexpr char kSwitchPath[] = "/live/DovoVazData";

// The scalars lie between 101 and 111 without a repeat, so a value stored in the wrong constant
// shows. The four band lists are read column by column: their first entries 0, 50, 7 and 9 become
// the band ([0, 50], [7, 9]). The last line holds keys that change nothing: the expected deepest
// list is [11, 12, 13], from the key with the underscore, and not 99.
constexpr char kTuning[] = R"({
  "NowExploreDataVideoTime": 101, "ExploreCount": 102, "ShowFlyRewardOpenLayer": 103,
  "ShowFlyRewardTime": [104, 105], "RefreshAdminCDOpenMineLayer": 106,
  "VideoLevelUpOpenLayer": 107, "CheckVideoLevelUpTime": 108, "VideoLevelUpCD": 109,
  "DicVideoLevelUpMinKey": [0, 49], "DicVideoLevelUpMaxKey": [50, -1],
  "DicVideoLevelUpMinValue": [7, 2], "DicVideoLevelUpMaxValue": [9, 4],
  "MineVideoMaxLevelUp_": [11, 12, 13], "MineVideoMinLevelUp_": [14, 15],
  "DoubleRewardVideoDiamond": 110, "DoubleRewardVideoDiamondRefreshTime": 111,
  "DailyBoxRewardArray": ["0,0,60;1,0,5;2,2004,1;1,0,6;4,4003,2;2,2002,1",
                          "1,0,7;1,0,8;2,2002,1;5,3001,2;0,0,90;2,2001,1",
                          "1,0,9;1,0,9;2,2002,1;1,0,9;1,0,9;2,2001,1",
                          "4,4003,1;4,4003,1;2,2002,1;4,4003,1;4,4003,1;2,2001,1"],
  "DailyBoxVideoCountArray": [9, 9], "MineVideoMaxLevelUp": 99, "MineVideoMinLevelUp": [99]
})";

class ServedSettings : public ServiceStage {
 protected:
  ServedSettings() {
    server.Serve(kTuningPath, kTuning);
    server.Serve(kSwitchPath, R"({"state": 0})");
  }
  // Ends the process that was started with *http while the client still exists, since members are
  // destroyed after this body.
  ~ServedSettings() override { Restart(); }

  // Starts a process, and runs the frame in which the requests leave.
  void Launch(platform::HttpOptions options, std::string base) {
    auto next = std::make_unique<platform::CurlHttp>(std::move(options));
    // The new process starts on the new client before the move below releases the old one, which
    // the previous process was using.
    StartProcess(*next);
    http = std::move(next);
    DataModuleManger::Instance().RegisterDataModule();
    Settings::Instance().remote_settings_base = std::move(base);
    Make<WWWJsonData>();
    Make<WWWDovoVazData>();
    Step();
  }
  void Launch() { Launch({.ca_file = server.CaFile()}, server.Url("/live")); }

  void AwaitReplies() {
    // The wait lets the transfers finish in real time; the frame after it hands their replies to
    // the game.
    http->WaitUntilIdle(30s);
    Step();
  }

  // Both documents were given up for that reason, and nothing changed.
  void ExpectBothToFail(const std::string& why) {
    // Capturing starts before the replies are handled. Two matching lines and no third mean one
    // failure for each document.
    const CapturedLog log;
    AwaitReplies();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(why), HasSubstr(why)));
    EXPECT_THAT(Changes(), IsEmpty());
  }

  // Declared before http, so it is destroyed after the client that talks to it.
  LoopbackServer server{LoopbackServer::Scheme::kHttps};
  std::unique_ptr<platform::CurlHttp> http;
};

TEST_F(ServedSettings, ChangeAllFourteenConstantsAndTheSwitchOnceForTheProcess) {
  Launch();
  // The requests left during Launch; a scene change before the replies arrive must not lose them.
  LoadScene();
  AwaitReplies();
  EXPECT_EQ(Changes(), (Values{
                           {"videos", "false"},
                           {"explore time", "101"},
                           {"explore count", "102"},
                           {"fly layer", "103"},
                           {"fly times", "[104, 105]"},
                           {"cooldown layer", "106"},
                           {"offer layer", "107"},
                           {"offer time", "108"},
                           {"offer cooldown", "109"},
                           {"bands", "[([0, 50], [7, 9]), ([49, -1], [2, 4])]"},
                           {"deepest", "[11, 12, 13]"},
                           {"above", "[14, 15]"},
                           {"diamonds", "110"},
                           {"steps",
                            "0,0,60;1,0,5;2,2004,1;1,0,6;4,4003,2;2,2002,1 "
                            "1,0,7;1,0,8;2,2002,1;5,3001,2;0,0,90;2,2001,1 "
                            "1,0,9;1,0,9;2,2002,1;1,0,9;1,0,9;2,2001,1 "
                            "4,4003,1;4,4003,1;2,2002,1;4,4003,1;4,4003,1;2,2001,1"},
                           {"diamond time", "111"},
                       }));

  // Another scene asks for nothing more: the request list still holds one entry for each path. A
  // new process then returns to the built-in values.
  LoadScene();
  AwaitReplies();
  EXPECT_THAT(server.Requests(), UnorderedElementsAre(kTuningPath, kSwitchPath));
  StartProcess();
  EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(ServedSettings, VideosStayOnUnlessTheStateIsANumberOtherThanOne) {
  for (const auto& [document, on] : {std::pair{R"({"state": 1})", true},
                                     {"{}", true},
                                     {R"({"state": 2})", false},
                                     {R"({"state": "0"})", true}}) {
    server.Serve(kSwitchPath, document);
    // The base ends in a slash here and has none in the other launches. Both lead to the same
    // served paths, as the switched-off case proves.
    Launch({.ca_file = server.CaFile()}, server.Url("/live/"));
    AwaitReplies();
    EXPECT_EQ(GameConfigs::Instance().isOpenDovoVazSDK, on) << document;
  }
  // A missing state leaves videos on silently. The text "0" is not a number, so it is logged and
  // leaves them on too: one problem for four documents.
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("state")));
}

TEST_F(ServedSettings, AnUntrustedCertificateChangesNothing) {
  const LoopbackServer stranger(LoopbackServer::Scheme::kHttps);
  // The client trusts the stranger's certificate file while it connects to the other server, so
  // the connection fails although the served documents are good.
  Launch({.ca_file = stranger.CaFile()}, server.Url("/live"));
  ExpectBothToFail("certificate");
}

TEST_F(ServedSettings, AnErrorStatusChangesNothingWhateverItsBody) {
  // The bodies are the ones that change values when sent with success, so the status alone makes
  // the difference.
  server.Serve(kTuningPath, kTuning, 500);
  server.Serve(kSwitchPath, R"({"state": 0})", 500);
  Launch();
  ExpectBothToFail("500");
}

TEST_F(ServedSettings, AnEndlessReplyChangesNothing) {
  server.ServeEndlessly(kTuningPath);
  server.ServeEndlessly(kSwitchPath);
  Launch();
  ExpectBothToFail("longer than");
}

TEST_F(ServedSettings, TheGameRunsOnWhileAServerNeverAnswers) {
  server.NeverAnswer(kTuningPath);
  server.NeverAnswer(kSwitchPath);
  // A frame that waited for these requests would never end.
  Launch({.ca_file = server.CaFile(), .timeout = 24h}, server.Url("/live"));
  // Up to 3,000 waits of 10 ms give the requests 30 seconds to reach the server. With a timeout of
  // 24 hours, neither can time out meanwhile.
  for (int i = 0; i < 3000 && server.Requests().size() < 2; ++i) http->WaitUntilIdle(10ms);
  ASSERT_EQ(server.Requests().size(), 2u);
  Wait(60);
  EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(ServedSettings, GarbageChangesNothing) {
  // Besides broken text there is valid JSON that is no object, a document cut after 200
  // characters, and 100,000 open brackets, on which a parser that recurses without a limit could
  // overflow the stack.
  for (const std::string& garbage :
       {std::string(), std::string("<html>\xff"), std::string("[1]"), std::string("null"),
        std::string(kTuning, 200), std::string(100'000, '[')}) {
    server.Serve(kTuningPath, garbage);
    server.Serve(kSwitchPath, garbage);
    Launch();
    ExpectBothToFail("not a JSON object");
  }
}

using RemoteSettings = ServiceStage;

TEST_F(RemoteSettings, NothingIsAskedWithoutAnHttpsAddress) {
  for (const char* base : {"", "http://127.0.0.1/live"}) {
    Settings::Instance().remote_settings_base = base;
    Make<WWWJsonData>();
    Make<WWWDovoVazData>();
    Step(2);
  }
  EXPECT_THAT(devices.http.asked, IsEmpty());
}

class Tuning : public Stage {
 protected:
  // The changes that a document of these members makes in a new process.
  Values Apply(std::string_view members) {
    // The restart brings back the built-in values, so the changes of earlier cases do not add up.
    Restart();
    DataModuleManger::Instance().RegisterDataModule();
    ApplyTuning(JsonData::Read(fmt::format("{{{}}}", members)).value(), GameConfigs::Instance());
    return Changes();
  }

  static std::string Bands(const char* from, const char* to, const char* least, const char* most) {
    return fmt::format(R"("DicVideoLevelUpMinKey": {}, "DicVideoLevelUpMaxKey": {},
                          "DicVideoLevelUpMinValue": {}, "DicVideoLevelUpMaxValue": {})",
                       from, to, least, most);
  }
  // The built-in steps of the first three days, and these of the last, whose chests are 2002 and
  // 2001.
  static std::string LastDay(const char* steps) {
    // Binding a member of the temporary GameConfigs to a reference keeps the whole temporary alive
    // to the end of the function. The steps go in as raw JSON, so a case can pass a number or
    // several days.
    const auto& days = GameConfigs().DailyBoxRewardArray;
    return fmt::format(R"("DailyBoxRewardArray": ["{}", "{}", "{}", {}])", days[0], days[1],
                       days[2], steps);
  }
};

TEST_F(Tuning, AbsentKeysKeepTheirValuesAndOddButUsableOnesApply) {
  // Surplus entries are ignored: a third fly time, band entries beyond the single first key, a
  // seventh step and a fifth day. The seventh step stays in the stored text all the same. Keys
  // need not be in order, as the band from 9 to 2 shows, and the least value may equal the most.
  const std::pair<std::string, Values> cases[] = {
      {"", {}},
      {R"("ExploreCount": 0, "VideoLevelUpCD": -2147483648, "CheckVideoLevelUpTime": 0)",
       {{"explore count", "0"}, {"offer cooldown", "-2147483648"}, {"offer time", "0"}}},
      {R"("ShowFlyRewardOpenLayer": -5, "VideoLevelUpOpenLayer": 0,
          "RefreshAdminCDOpenMineLayer": 2147483647)",
       {{"fly layer", "-5"}, {"offer layer", "0"}, {"cooldown layer", "2147483647"}}},
      {R"("DoubleRewardVideoDiamond": 0, "DoubleRewardVideoDiamondRefreshTime": 0,
          "NowExploreDataVideoTime": 2147483647)",
       {{"diamonds", "0"}, {"diamond time", "0"}, {"explore time", "2147483647"}}},
      {R"("ShowFlyRewardTime": [1, 2147483647, -1])", {{"fly times", "[1, 2147483647]"}}},
      {R"("MineVideoMaxLevelUp_": [2147483647])", {{"deepest", "[2147483647]"}}},
      {Bands("[1]", "[2, 9]", "[3, 9]", "[4, 9]"), {{"bands", "[([1, 2], [3, 4])]"}}},
      {Bands("[9, 0, 5]", "[2, -1, 7]", "[1, 1, 2147483647]", "[1, 2, 2147483647]"),
       {{"bands", "[([9, 2], [1, 1]), ([0, -1], [1, 2]), ([5, 7], [2147483647, 2147483647])]"}}},
      {LastDay(R"("5,3001,1;1,0,50;2,2002,1;1,0,30;0,0,2147483647;2,2001,1;9,9,-9;", "never")"),
       {{"steps",
         fmt::format("{} {} {} {}", GameConfigs().DailyBoxRewardArray[0],
                     GameConfigs().DailyBoxRewardArray[1], GameConfigs().DailyBoxRewardArray[2],
                     "5,3001,1;1,0,50;2,2002,1;1,0,30;0,0,2147483647;2,2001,1;9,9,-9;")}}},
  };
  for (const auto& [members, changes] : cases) EXPECT_EQ(Apply(members), changes) << members;
}

// Each of these would crash the game, take from the player, or offer a video that pays nothing.
TEST_F(Tuning, AnUnusableValueIsLoggedAndKeptOutWhileTheOthersApply) {
  // The number 18446744073709551615 would turn into -1 if it were merely narrowed to an int. The
  // four band lists count as one value, so a list on its own, or one shorter than the first, turns
  // them all down; their values must be positive, with the least no greater than the most. A step
  // is three numbers, the last being its amount.
  const std::string unusable[] = {
      R"("VideoLevelUpCD": "7")",
      R"("VideoLevelUpCD": 7.5)",
      R"("VideoLevelUpCD": null)",
      R"("VideoLevelUpCD": 2147483648)",
      R"("VideoLevelUpCD": -2147483649)",
      R"("VideoLevelUpCD": 18446744073709551615)",
      R"("NowExploreDataVideoTime": 0)",
      R"("NowExploreDataVideoTime": -3600)",
      R"("ExploreCount": -3)",
      R"("CheckVideoLevelUpTime": -1)",
      R"("DoubleRewardVideoDiamond": -5000)",
      R"("DoubleRewardVideoDiamondRefreshTime": -2147483648)",
      R"("ShowFlyRewardTime": 7)",
      R"("ShowFlyRewardTime": [7])",
      R"("ShowFlyRewardTime": [7, true])",
      R"("ShowFlyRewardTime": [0, 40])",
      R"("ShowFlyRewardTime": [20, -1])",
      R"("MineVideoMaxLevelUp_": [])",
      R"("MineVideoMaxLevelUp_": [0])",
      R"("MineVideoMaxLevelUp_": [-50])",
      R"("MineVideoMinLevelUp_": [3, -2147483648])",
      R"("MineVideoMinLevelUp_": [1, 2, 3, 4])",
      R"("DicVideoLevelUpMinKey": [])",
      R"("DicVideoLevelUpMinKey": [1])",
      R"("DicVideoLevelUpMaxKey": [1])",
      Bands("[]", "[]", "[]", "[]"),
      Bands("[1, 2]", "[3]", "[5, 6]", "[7, 8]"),
      Bands("[1, 2]", "[3, 4]", "[5]", "[7, 8]"),
      Bands("[1, 2]", "[3, 4]", "[5, 6]", "[7]"),
      Bands("[0, 300]", "[301, -1]", "[3, 0]", "[5, 0]"),
      Bands("[0]", "[-1]", "[-50]", "[-50]"),
      Bands("[0]", "[-1]", "[5]", "[4]"),
      R"("DailyBoxRewardArray": ["1,0,1", "1,0,2", "1,0,3"])",
      LastDay("4"),
      LastDay(R"("")"),
      LastDay(R"("1,0")"),
      LastDay(R"("1,0,x")"),
      // Five steps: the last chest's is missing.
      LastDay(R"("5,3001,1;1,0,50;2,2002,1;1,0,30;0,0,300")"),
      // Steps that pay nothing, take, or name nothing.
      LastDay(R"("1,0,0;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("1,0,-5000;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("5,3001,1;1,0,50;2,2002,1;1,0,30;0,0,-3000000;2,2001,1")"),
      LastDay(R"("2,2001,-50;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("3,1,1;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("6,0,1;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("-1,0,1;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("4,7,1;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("5,2001,1;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1")"),
      // The third step of a chest shows the chest that its video pays, and no other reward.
      LastDay(R"("5,3001,1;1,0,50;1,0,5000;1,0,30;0,0,300;2,2001,1")"),
      LastDay(R"("5,3001,1;1,0,50;2,2002,1;1,0,30;0,0,300;2,2004,1")"),
      LastDay(R"("5,3001,1;1,0,50;2,2002,2;1,0,30;0,0,300;2,2001,1")"),
  };
  for (const std::string& member : unusable) {
    SCOPED_TRACE(member);
    // The two good members come first and must still apply, while the bad one leaves no entry in
    // Changes() and exactly one problem.
    EXPECT_EQ(Apply(R"("VideoLevelUpOpenLayer": 9, "RefreshAdminCDOpenMineLayer": 8, )" + member),
              (Values{{"offer layer", "9"}, {"cooldown layer", "8"}}));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("is ignored")));
  }
}

TEST_F(Tuning, TheBuiltInChestStepsPassTheCheckEvenBetweenTwoSites) {
  DataModuleManger::Instance().RegisterDataModule();
  // The check must also pass after the data modules have been cleared.
  DataModuleManger::Instance().ClearAll();
  GameConfigs& configs = GameConfigs::Instance();
  // Emptying the steps first makes a refusal visible: with them left in place, the comparison
  // would hold even if ApplyTuning ignored the array.
  const auto days = std::exchange(configs.DailyBoxRewardArray, {});
  ApplyTuning({.DailyBoxRewardArray = std::vector(days.begin(), days.end())}, configs);
  EXPECT_EQ(configs.DailyBoxRewardArray, days);
}

}  // namespace
}  // namespace deepworks::test

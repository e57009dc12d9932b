#include "platform/stand_ins/stand_in_bridge.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

namespace platform {
namespace {

namespace test = deepworks::test;
using engine::BridgeError;
using engine::BridgeValue;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

constexpr char kAnalytics[] = "vyx.fm.z";
constexpr char kSecondNetwork[] = "olvat.secondads.SecondAds";

class StandInBridgeTest : public testing::Test {
 protected:
  // Joins each message into one text: receiver Node, method OnAnswer and text "DoubleUp|0" become
  // "Node.OnAnswer(DoubleUp|0)". Taking the messages empties the queue, so a call sees only what
  // was sent since the one before.
  Texts Messages() {
    Texts messages;
    for (const auto& [receiver, method, text] : bridge_.TakeMessages()) {
      messages.push_back(fmt::format("{}.{}({})", receiver, method, text));
    }
    return messages;
  }

  // Declared before the bridge, which is given its address, so that it also outlives the bridge.
  CallLog calls_;
  StandInBridge bridge_{&calls_};
};

TEST_F(StandInBridgeTest, ThePartnerAnswersAVideoAsItIsToldTo) {
  // After the bar, 0 means that the video was granted and 1 that it was not. Refusing and not
  // being ready give the same answer and differ only in rodivIsEnabledAd.
  const std::pair<Conduct, Texts> cases[] = {{Conduct::kWilling, {"Node.OnAnswer(DoubleUp|0)"}},
                                             {Conduct::kRefusing, {"Node.OnAnswer(DoubleUp|1)"}},
                                             {Conduct::kNotReady, {"Node.OnAnswer(DoubleUp|1)"}},
                                             {Conduct::kSilent, {}}};
  for (const auto& [conduct, answers] : cases) {
    bridge_.partner = conduct;
    EXPECT_EQ(bridge_.CallActivity("rodivIsEnabledAd", {"DoubleUp"}),
              BridgeValue(conduct != Conduct::kNotReady));
    // The last two arguments name the receiver and method to which the answer is sent.
    bridge_.CallActivity("rodivShowAd", {"DoubleUp", "Node", "OnAnswer"});
    EXPECT_EQ(Messages(), answers);
  }
}

TEST_F(StandInBridgeTest, TheSecondNetworkShowsOnlyAVideoThatItHasLoaded) {
  bridge_.second_network = Conduct::kNotReady;
  bridge_.CallStatic(kSecondNetwork, "requstVideo", {});
  // The load failed, so there is nothing to show and this call adds no message.
  bridge_.CallStatic(kSecondNetwork, "showVideo", {});
  EXPECT_THAT(Messages(), ElementsAre("SecondAdSDK.OnVideoLoadFail()"));

  bridge_.second_network = Conduct::kWilling;
  bridge_.CallStatic(kSecondNetwork, "requstVideo", {});
  EXPECT_EQ(bridge_.CallStatic(kSecondNetwork, "isReadyVideo", {}), BridgeValue(true));
  bridge_.CallStatic(kSecondNetwork, "showVideo", {});
  // Showing uses the video up; another one has to be loaded before the next show.
  EXPECT_EQ(bridge_.CallStatic(kSecondNetwork, "isReadyVideo", {}), BridgeValue(false));
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("LoadSuccess"), HasSubstr("Open"),
                                      HasSubstr("Reward"), HasSubstr("Close")));
}

TEST_F(StandInBridgeTest, EventsAreLoggedAndRecordedButKeysAreNotLogged) {
  const test::CapturedLog log;
  bridge_.CallStatic(kAnalytics, "a", {"SECRET"});
  bridge_.CallStatic(kSecondNetwork, "init", {"Game", "SECRET", "SECRET"});
  const BridgeValue map = bridge_.CallActivity("rodivLogEventMap", {});
  // The map lives in the bridge and the caller holds only a handle. Passed to an event, it is
  // recorded by its contents, "{step=3}".
  bridge_.CallObject(std::get<engine::BridgeObject>(map), "put", {"step", "3"});
  // Drops the calls made so far, so that only the two events are compared below.
  calls_.Take();
  bridge_.CallActivity("rodivLogEvent", {"Guide", map});
  bridge_.CallStatic(kAnalytics, "c", {"farmnum", "2"});

  EXPECT_THAT(calls_.Take(), ElementsAre(Call{"partner", "rodivLogEvent", {"Guide", "{step=3}"}},
                                         Call{"analytics", "c", {"farmnum", "2"}}));
  EXPECT_THAT(log.lines, testing::IsSupersetOf({HasSubstr("Guide"), HasSubstr("farmnum 2")}));
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("SECRET"))));
}

TEST_F(StandInBridgeTest, AWrongOrFailingCallThrows) {
  // The four mistakes are an unknown class, one argument where two are needed, a truth value where
  // a text is needed, and a handle that was never given out.
  EXPECT_THROW(bridge_.CallStatic("no.such.Class", "a", {"key"}), BridgeError);
  EXPECT_THROW(bridge_.CallStatic(kAnalytics, "c", {"one argument"}), BridgeError);
  EXPECT_THROW(bridge_.CallStatic(kAnalytics, "b", {true}), BridgeError);
  EXPECT_THROW(bridge_.CallObject({7}, "put", {"key", "value"}), BridgeError);

  bridge_.partner = Conduct::kFailing;
  EXPECT_THROW(bridge_.CallActivity("rodivShowAd", {"ad", "Node", "OnAnswer"}), BridgeError);
  // A call that throws must not also send an answer, or the game would hear of the same video
  // twice.
  EXPECT_THAT(Messages(), testing::IsEmpty());
  // The partner's conduct does not reach the analytics.
  EXPECT_NO_THROW(bridge_.CallStatic(kAnalytics, "b", {"event"}));
}

}  // namespace
}  // namespace platform

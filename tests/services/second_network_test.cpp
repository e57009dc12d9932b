#include <variant>

#include "framework/settings.h"
#include "services/second_network/second_ad_sdk.h"
#include "services/service_stage.h"
#include "support/captured_log.h"

namespace deepworks::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Events = SecondAdSDK::Events;

constexpr std::string_view kScene = R"(
  <node>
    <node name="Network" component="SecondAdSDK"/>
    <node name="Feed" component="FeedService"/>
    <node name="Social" component="SocialTestService"/>
    <node name="Panel" component="SecondAdSDKDemo"/>
  </node>)";

class SecondNetwork : public ServiceStage {
 protected:
  SecondNetwork() {
    // Both ids must be set before the scene loads, because the init call made during loading
    // carries them.
    Settings::Instance().second_network_app_id = "1234567";
    Settings::Instance().second_network_code_id = "123456789";
    LoadScene(kScene);
  }

  // Clicks that far from the canvas's top left corner, and lets the answers come.
  void Click(float right, float down) {
    // Canvas heights grow upwards, so a distance down is subtracted from the top edge.
    const Vec2 point = TheEngine().View().CanvasRect().At({0, 1}) + Vec2(right, -down);
    Finger(TouchAction::kDown, point);
    Finger(TouchAction::kUp, point);
    Step();
  }

  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const DrawCommand& command : Draw()) {
      if (const auto* text = std::get_if<TextPaint>(&command.paint))
        captions.push_back(text->block->text);
    }
    return captions;
  }

  // The calls apart from the panel's question in every frame.
  std::vector<std::string> Orders() {
    std::vector<std::string> calls = Calls();
    std::erase(calls, "isReadyVideo()");
    return calls;
  }
};

// The fixture has loaded the scene once already. Nodes kept from that load come first and bear
// their component's name, and a single init call shows that the second load started nothing again.
TEST_F(SecondNetwork, TheFirstOfEachServiceStaysThroughASecondLoadOfTheScene) {
  LoadScene(kScene);
  std::vector<std::string> names;
  for (const Node& node : Root().Children()) names.push_back(node.Name());
  EXPECT_THAT(names, ElementsAre("SecondAdSDK", "FeedService", "Social", "Panel"));
  EXPECT_THAT(Orders(), ElementsAre("init(Deepworks,1234567,123456789)"));
}

TEST_F(SecondNetwork, ThePanelRequestsAndShowsAVideoAndNoInterstitial) {
  int rewards = 0;
  const Subscription counting = Events::Instance().OnVideoRewardEvent.Connect([&] { ++rewards; });
  // Drops the init call, so that the next check sees the click's call alone.
  Orders();
  EXPECT_THAT(Captions(),
              ElementsAre("isready.........false", "request.........", "show.........",
                          "isready.........false", "request.........", "show........."));

  Click(100, 700);
  EXPECT_THAT(Orders(), ElementsAre("requstVideo()"));
  // Captions come in drawing order, three to a group, so 0 and 3 are the two readiness lines. The
  // request changes the first one only.
  EXPECT_EQ(Captions()[0], "isready.........true");
  EXPECT_EQ(Captions()[3], "isready.........false");

  Click(100, 100);
  Click(400, 700);
  Click(400, 1000);
  EXPECT_THAT(Orders(), testing::IsEmpty());
  Click(100, 1000);
  EXPECT_THAT(Orders(), ElementsAre("showVideo()"));
  EXPECT_EQ(rewards, 1);
}

TEST_F(SecondNetwork, AnAnswerIsLoggedAndReachesTheListenersOfItsOwnEvent) {
  const CapturedLog log;
  Events& events = Events::Instance();
  const Subscription load = events.OnVideoLoadSuccessEvent.Connect([] { LogDebug("loaded"); });
  const Subscription click = events.OnBannerClickEvent.Connect([] { LogDebug("clicked"); });
  // All four wait in the bridge until the single step below. The unknown name must leave no line,
  // since the expected list is exact.
  for (const char* method :
       {"OnBannerClick", "OnNothing", "OnInterstitialClick", "OnVideoLoadSuccess"}) {
    bridge.Send({"SecondAdSDK", method});
  }
  Step();
  EXPECT_THAT(log.lines,
              ElementsAre("Rodiv.....OnBannerClick", "clicked", "Rodiv.....OnInterstitialClick!",
                          "Rodiv.....OnVideoLoadSuccess!", "loaded"));
}

TEST_F(SecondNetwork, AFailingWrapperIsLoggedAndLeavesThePanelStanding) {
  bridge.second_network = platform::Conduct::kFailing;
  Click(100, 700);
  EXPECT_EQ(Captions().size(), 6u);
  // Taking the problem here also keeps the fixture's destructor from failing the test over it.
  EXPECT_THAT(TakeProblems(), Contains(HasSubstr("requstVideo failed")));
}

}  // namespace
}  // namespace deepworks::test

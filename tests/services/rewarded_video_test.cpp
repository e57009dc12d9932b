/*
 * Follows a rewarded video from the request to the reward. SDKManager reports the request to
 * analytics and, if the adapter is ready, has the partner show the video; otherwise the button
 * waits until a check finds it ready, ten seconds pass, another request takes over or a screen
 * closes. The partner's answer is a text message such as "Explore|0", which a later frame turns
 * into an event with the placement and its argument. RewardListener collects these events, and
 * Conduct chooses how the partner behaves.
 */
#include <optional>
#include <utility>

#include "data/data_module_manager.h"
#include "economy/game_configs.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/language/language_manager.h"
#include "framework/views/tips_view.h"
#include "framework/views/view_manager.h"
#include "framework/views/view_port.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"
#include "services/service_stage.h"
#include "services/videos/ad_adapter_sdk.h"
#include "services/videos/torvane_ad_manager.h"

namespace deepworks::test {
namespace {

using Halbric::Library::TorvaneAdManager;
using platform::Conduct;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;
using VOQPoints::ADTrigger;

struct RewardListener : GameComponent {
  void OnCreate() override { Listen(EventNameList::OnViewVideoCallBack, &RewardListener::Note); }
  void Note(VideoReward reward) { heard.emplace_back(reward.placement, reward.argument); }

  std::vector<std::pair<ADTrigger, std::optional<int>>> heard;
};

class RewardedVideo : public ServiceStage {
 protected:
  RewardedVideo() {
    Make<SDKManager>();
    // Gets the start of the analytics out of the way.
    SDKManager::LogEvent("first");
    Calls();
  }

  Button& MakeButton() {
    return Build(R"(<button name="btnVideo" size="100 100">
                      <node name="lblFree"/><node name="picLoad" active="false"/>
                    </button>)")
        .At<Button>();
  }

  void Request(ADTrigger trigger, std::optional<int> value = {}) {
    SDKManager::Instance->ShowRewardAd(trigger, button, value);
  }
  void Answer(std::string text) {
    bridge.Send({"RidorSdkUtil", "OnAdCallback", std::move(text)});
    Step();
  }
  // Empties the list while returning it, so a look covers what came since the last one.
  auto Rewards() { return std::exchange(listener.heard, {}); }

  // "idle" or "waiting" when the button and both its children agree.
  static std::string LookOf(const Button& button) {
    const bool caption = button.Owner().At("lblFree").IsActive();
    const bool spinner = button.Owner().At("picLoad").IsActive();
    // The button must be clickable exactly when the caption shows, and exactly one of caption and
    // spinner may show.
    if (button.IsInteractable() != caption || caption == spinner) return "mixed";
    return caption ? "idle" : "waiting";
  }

  Button& button = MakeButton();
  RewardListener& listener = Make<RewardListener>();
};

class ReadyVideo : public RewardedVideo {
 protected:
  ReadyVideo() { Make<AdAdapterSDK>(); }
};

TEST_F(ReadyVideo, EveryPlacementGoesToThePartnerByNameAndComesBackAsAReward) {
  const std::vector<std::string_view> names = Words(
      "Defalut BoxItem DoubleUp UnlockMineLayer SellAdmin OffLine MapDoubleUp MapCollect Explore "
      "ElevatorAdminCD WarehouseAdminCD MineAdminCD VideoAdmin FlyReward DailyVideoBox "
      "ActorLevelUp FlyRewardDiamon");
  // The names stand in the order of the trigger numbers, so counting from 0 pairs each name with
  // its trigger.
  for (int number = 0; const std::string_view name : names) {
    const ADTrigger trigger{number++};
    const auto value = trigger == ADTrigger::MapCollect ? std::optional(3) : std::nullopt;
    Request(trigger, value);
    EXPECT_THAT(Calls(),
                ElementsAre(fmt::format("b({})", name),
                            fmt::format("rodivShowAd({},RidorSdkUtil,OnAdCallback)", name)));
    // The adapter is ready, so the button does not wait. The reward needs further frames and is
    // not there yet.
    EXPECT_EQ(LookOf(button), "idle");
    EXPECT_THAT(Rewards(), IsEmpty());
    Step(2);
    EXPECT_THAT(Rewards(), ElementsAre(Pair(trigger, value)));
  }
}

TEST_F(ReadyVideo, OnlyAResultOfZeroOrNoneForAShownPositionPaysOut) {
  bridge.partner = Conduct::kSilent;
  // The result is compared as text: "00" and an empty one do not count as 0. What follows a second
  // bar is ignored, and an answer without a bar counts as success.
  for (const auto& [answer, rewards] : {std::pair{"Explore|0", 1u},
                                        {"Explore", 1},
                                        {"Explore|0|1", 1},
                                        {"Explore|", 0},
                                        {"Explore|1", 0},
                                        {"Explore|00", 0}}) {
    Request(ADTrigger::Explore);
    Answer(answer);
    EXPECT_EQ(Rewards().size(), rewards) << answer;
  }
  Request(ADTrigger::Explore);
  // A message for another method is no answer, though its text would pay.
  bridge.Send({"RidorSdkUtil", "SomethingElse", "Explore|0"});
  Step();
  EXPECT_THAT(Rewards(), IsEmpty());
}

TEST_F(ReadyVideo, AnAnswerPaysOnceAndARepeatedOrUnaskedOneIsLoggedAndPaysNothing) {
  const auto dropped = [](std::string_view answer) {
    return fmt::format("The partner's answer {} is for no video that awaits one, and pays nothing",
                       engine::Quoted(answer));
  };
  // The loop sends an answer before its first request, so the object that receives answers must
  // exist already.
  RidorSdkUtil::GetInstance();
  for (int number = 0; number < 17; ++number) {
    const ADTrigger trigger{number};
    const std::string name(SDKManager::GetADTrigger(trigger));
    Answer(name + "|0");
    EXPECT_THAT(Rewards(), IsEmpty()) << name;
    EXPECT_THAT(TakeProblems(), ElementsAre(dropped(name + "|0")));

    Request(trigger, number);
    Step();
    EXPECT_THAT(Rewards(), ElementsAre(Pair(trigger, number))) << name;
    // The payout ended the request, so a repeat is dropped whatever its result.
    for (const std::string& again : {name + "|0", name, name + "|1"}) {
      Answer(again);
      EXPECT_THAT(Rewards(), IsEmpty()) << again;
      EXPECT_THAT(TakeProblems(), ElementsAre(dropped(again)));
    }
  }
  // A refusal ends the request too, and the answers of no position pay nothing either.
  bridge.partner = Conduct::kRefusing;
  Request(ADTrigger::DoubleUp);
  Step();
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length of a literal; as a plain C string the last one would end
  // at its first zero byte.
  for (const std::string_view answer : {"DoubleUp|0"sv, "ad|0"sv, "Nowhere"sv, ""sv, "|0"sv,
                                        "\0\0\0\x02\0\xff\xff\xf5\x07\xff"sv}) {
    Answer(std::string(answer));
    EXPECT_THAT(Rewards(), IsEmpty()) << answer;
    EXPECT_THAT(TakeProblems(), ElementsAre(dropped(answer)));
  }
  // The log quotes a short prefix of an answer of any length.
  Answer(std::string(1 << 20, 'x'));
  // The answer has 1,048,576 characters, yet the whole logged line stays below 200.
  EXPECT_THAT(TakeProblems(), ElementsAre(SizeIs(testing::Lt(200))));
}

TEST_F(ReadyVideo, EachAnswerPaysForTheRequestOfItsShowAndTheLatestShowOfAPosition) {
  bridge.partner = Conduct::kSilent;
  // Requests are kept by position. The second one for MineAdminCD replaces the argument 3 by 7, so
  // the first answer pays with 7 and the next finds nothing, while MapCollect keeps its 2.
  Request(ADTrigger::MapCollect, 2);
  Request(ADTrigger::MineAdminCD, 3);
  Request(ADTrigger::MineAdminCD, 7);
  Answer("MapCollect|0");
  EXPECT_THAT(Rewards(), ElementsAre(Pair(ADTrigger::MapCollect, 2)));
  Answer("MineAdminCD|0");
  EXPECT_THAT(Rewards(), ElementsAre(Pair(ADTrigger::MineAdminCD, 7)));
  Answer("MineAdminCD|0");
  Answer("MapCollect|0");
  EXPECT_THAT(Rewards(), IsEmpty());
  EXPECT_EQ(TakeProblems().size(), 2u);
}

TEST_F(ReadyVideo, ARefusedOrFailedVideoPaysNothingAndCanBeTriedAgain) {
  for (const Conduct conduct : {Conduct::kRefusing, Conduct::kNotReady, Conduct::kFailing}) {
    bridge.partner = conduct;
    Request(ADTrigger::DoubleUp);
    Wait(1);
    EXPECT_THAT(Rewards(), IsEmpty());
    EXPECT_EQ(LookOf(button), "idle");
  }
  // Of the three outcomes just the failing call is logged as a problem; a refusal and a video that
  // is not ready are ordinary.
  EXPECT_THAT(TakeProblems(), ElementsAre("Rodiv-ShowAD:rodivShowAd failed"));

  bridge.partner = Conduct::kWilling;
  Request(ADTrigger::DoubleUp);
  Step();
  EXPECT_EQ(Rewards().size(), 1u);
}

TEST_F(ReadyVideo, AVideoPaysOutAcrossASceneLoadButNotThroughADestroyedBridge) {
  // Without this, the scene load would take the listener and the button along, and the reward
  // would go unheard.
  listener.Owner().KeepAcrossScenes();
  button.Owner().KeepAcrossScenes();
  bridge.partner = Conduct::kSilent;
  Request(ADTrigger::OffLine);
  LoadScene();
  Answer("OffLine|0");
  EXPECT_EQ(Rewards().size(), 1u);

  Request(ADTrigger::OffLine);
  // Open requests are lost with this object. The Step completes its destruction, and the next
  // request works through a new one that knows nothing of OffLine.
  RidorSdkUtil::GetInstance().Owner().Destroy();
  Step();
  Request(ADTrigger::Explore);
  Answer("OffLine|0");
  EXPECT_THAT(Rewards(), IsEmpty());
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("\"OffLine|0\" is for no video")));
  Answer("Explore|0");
  EXPECT_EQ(Rewards().size(), 1u);
}

TEST_F(ReadyVideo, AVideoCountsAsPlayingFromTheFacadesReportUntilItsReward) {
  Request(ADTrigger::FlyReward);
  EXPECT_FALSE(SDKManager::IsVideoing());
  // Called by hand before the frame that brings the reward. Neither the click nor the close ends
  // the playing state; the reward does.
  TorvaneAdManager::Instance().adVideo.FuncOnShow();
  TorvaneAdManager::Instance().adVideo.FuncOnClick();
  TorvaneAdManager::Instance().adVideo.FuncOnClose();
  EXPECT_TRUE(SDKManager::IsVideoing());
  Step();
  EXPECT_FALSE(SDKManager::IsVideoing());
}

TEST_F(ReadyVideo, ThePartnerIsAskedWhetherAPositionIsEnabledAndAFailureMeansNo) {
  RidorSdkUtil& partner = RidorSdkUtil::GetInstance();
  EXPECT_TRUE(partner.IsEnabledAd("Explore"));
  bridge.partner = Conduct::kNotReady;
  EXPECT_FALSE(partner.IsEnabledAd("Explore"));
  bridge.partner = Conduct::kFailing;
  EXPECT_FALSE(partner.IsEnabledAd("Explore"));
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("Rodiv-IsEnabledAd:")));
}

struct SlowAdapter : AdAdapterSDK {
  bool IsReadyVideo(std::string_view trigger) const override {
    // Readiness is asked for under this one name, whichever placement was requested.
    EXPECT_EQ(trigger, "Defalut");
    return ready;
  }

  bool ready = false;
};

class AwaitedVideo : public RewardedVideo {
 protected:
  AwaitedVideo() {
    DataModuleManger::Instance().RegisterDataModule();
    TheEngine().Registry().Register<TipsView>();
    // The tip needs its component, its template and a root to open under before a wait can end
    // with one.
    WriteAsset("templates/views/TipsView.xml", R"(<layer component="TipsView"><label/></layer>)");
    ViewManager::Instance().SetRoot(Root().AddChild("UI"));
    // Building the sites has reported the first of them.
    Calls();
  }

  // The tip on show, which is then closed.
  static std::optional<std::string> TakeTip() {
    if (!TipsView::instance || !TipsView::instance->Owner().IsActive()) return std::nullopt;
    TipsView::instance->Close();
    // Closing leaves the view in existence, so its text can still be read. A second look then
    // finds no active tip.
    return TipsView::instance->Owner().First<Label>().Text();
  }

  SlowAdapter& adapter = Make<SlowAdapter>();
};

TEST_F(AwaitedVideo, IsShownAtTheNextCheckOnceReadyAndKeepsItsPlacement) {
  Request(ADTrigger::MineAdminCD, 4);
  Wait(1);
  EXPECT_EQ(LookOf(button), "waiting");
  EXPECT_THAT(Calls(), ElementsAre("b(MineAdminCD)"));

  adapter.ready = true;
  Wait(0.1);
  EXPECT_EQ(LookOf(button), "idle");
  Wait(20);
  // After a wait the video is shown under "ad" instead of the placement's name, yet the reward
  // carries MineAdminCD and 4. The 20 seconds run past the limit to prove that no tip follows.
  EXPECT_THAT(Calls(), ElementsAre("rodivShowAd(ad,RidorSdkUtil,OnAdCallback)"));
  EXPECT_THAT(Rewards(), ElementsAre(Pair(ADTrigger::MineAdminCD, 4)));
  EXPECT_EQ(TakeTip(), std::nullopt);

  Answer("ad|0");
  EXPECT_THAT(Rewards(), IsEmpty());
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("\"ad|0\" is for no video")));
}

TEST_F(AwaitedVideo, IsGivenUpWithOneTipAfterExactlyTenSeconds) {
  Request(ADTrigger::Explore);
  // 600 frames make the ten seconds: after 599 the wait is still on, and the next frame ends it.
  Step(599);
  EXPECT_EQ(LookOf(button), "waiting");
  EXPECT_EQ(TakeTip(), std::nullopt);
  Step();
  EXPECT_EQ(LookOf(button), "idle");
  // Guards the next comparison, which would also hold if both texts were empty.
  ASSERT_THAT(LanguageManager::ToString(1250), testing::Not(IsEmpty()));
  EXPECT_EQ(TakeTip(), LanguageManager::ToString(1250));

  adapter.ready = true;
  Wait(20);
  EXPECT_EQ(TakeTip(), std::nullopt);
  EXPECT_THAT(Rewards(), IsEmpty());
}

TEST_F(AwaitedVideo, ANewRequestFreesTheFirstButtonAndWaitsItsOwnTenSeconds) {
  Button& second = MakeButton();
  Request(ADTrigger::Explore);
  Wait(6);
  SDKManager::Instance->ShowRewardAd(ADTrigger::OffLine, second);
  EXPECT_EQ(LookOf(button), "idle");
  // 6 and 9 seconds make 15 since the first request but 9 since the second, whose own limit is the
  // one that counts.
  Wait(9);
  EXPECT_EQ(LookOf(second), "waiting");
  adapter.ready = true;
  Wait(1);
  EXPECT_THAT(Rewards(), ElementsAre(Pair(ADTrigger::OffLine, std::nullopt)));
}

TEST_F(AwaitedVideo, WithVideosOffARequestIsIgnoredAndAnEarlierWaitGoesOn) {
  Button& second = MakeButton();
  Request(ADTrigger::Explore);
  Calls();
  GameConfigs::Instance().isOpenDovoVazSDK = false;
  adapter.ready = true;
  SDKManager::Instance->ShowRewardAd(ADTrigger::OffLine, second);
  Wait(1);
  // A ready video is not shown while videos are off, so the first button stays waiting. The
  // ignored request changes neither its button nor the call record.
  EXPECT_EQ(LookOf(button), "waiting");
  EXPECT_EQ(LookOf(second), "idle");
  EXPECT_THAT(Calls(), IsEmpty());
}

struct OtherView : ViewBase {
  void InitView() override {}
  void RegisterEvent() override {}
};

// Links the views to the manager: closing a screen reaches this port, which ends the wait. It must
// be installed before the screen closes.
struct VideoViewPort : ViewPort {
  void StopVideoWait() override { SDKManager::Instance->StopShowRewardAD(true); }
};

TEST_F(AwaitedVideo, AnyClosingScreenEndsTheWaitWithoutATip) {
  Port<ViewPort>::Install<VideoViewPort>();
  TheEngine().Registry().Register<OtherView>();
  WriteAsset("templates/views/OtherView.xml", R"(<layer component="OtherView"/>)");
  ViewManager::Instance().OpenView<OtherView>();

  Request(ADTrigger::Explore);
  Wait(1);
  ViewManager::Instance().CloseView<OtherView>();
  EXPECT_EQ(LookOf(button), "idle");
  adapter.ready = true;
  Wait(20);
  EXPECT_EQ(TakeTip(), std::nullopt);
  EXPECT_THAT(Rewards(), IsEmpty());
}

TEST_F(AwaitedVideo, AButtonMayLackItsChildrenAndMayGoWhileItWaits) {
  auto& bare = Build(R"(<button size="100 100"/>)").At<Button>();
  SDKManager::Instance->ShowRewardAd(ADTrigger::Explore, bare);
  EXPECT_FALSE(bare.IsInteractable());
  bare.Owner().Destroy();
  // The wait does not depend on the button: ten seconds after the button is gone, the tip still
  // comes.
  Wait(10);
  EXPECT_TRUE(TakeTip());
}

}  // namespace
}  // namespace deepworks::test

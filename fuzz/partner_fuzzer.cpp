// The partner's side of the bridge: its answers to the game's calls and the messages it sends. The
// input is a script of requests for videos, messages, answers, frames, and the ends of the video
// button and of the partner's node. Nothing may fail, and a video may pay out at most once for
// each request, with the request's placement and argument.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/bridge.h"
#include "engine/ui/button.h"
#include "framework/event_names.h"
#include "framework/game_component.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"
#include "services/second_network/second_ad_sdk.h"
#include "services/service_components.h"
#include "services/videos/ad_adapter_sdk.h"
#include "support/fuzz_game.h"

namespace {

using namespace deepworks;
using VOQPoints::ADTrigger;

constexpr int kTriggers = 17;

// Answers each call with the next answer that the script gave, or with nothing.
struct ScriptedBridge final : Bridge {
  BridgeValue CallActivity(std::string_view, const BridgeArguments&) override { return Next(); }
  BridgeValue CallStatic(std::string_view, std::string_view, const BridgeArguments&) override {
    return Next();
  }
  BridgeValue CallObject(BridgeObject, std::string_view, const BridgeArguments&) override {
    return Next();
  }
  std::vector<BridgeMessage> TakeMessages() override { return std::exchange(messages, {}); }

  BridgeValue Next() {
    if (answers.empty()) return {};
    const std::optional<BridgeValue> answer = std::move(answers.front());
    answers.pop_front();
    if (!answer) throw BridgeError("the partner failed");
    return *answer;
  }

  // Nothing stands for a failure.
  std::deque<std::optional<BridgeValue>> answers;
  std::vector<BridgeMessage> messages;
};

// A request for a video, and what its reward carries.
using Request = std::pair<ADTrigger, std::optional<int>>;

// Counts the requests that have not been paid for, and fails at a reward that none of them is owed.
struct RewardListener : GameComponent {
  void OnCreate() override { Listen(EventNameList::OnViewVideoCallBack, &RewardListener::Note); }
  void Note(const VideoReward& reward) {
    int& owed = unpaid[{reward.placement, reward.argument}];
    if (owed == 0) fuzz::Fail("a video paid out more often than it was asked for", *input);
    --owed;
  }

  std::map<Request, int> unpaid;
  const std::string_view* input = nullptr;
};

// Reads the script from the front of the input.
class Script {
 public:
  explicit Script(std::string_view input) : rest_(input) {}

  bool Done() const { return rest_.empty(); }
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  // Up to the next line's end.
  std::string Line() {
    const std::size_t end = std::min(rest_.find('\n'), rest_.size());
    std::string line(rest_.substr(0, end));
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return line;
  }

 private:
  std::string_view rest_;
};

constexpr std::string_view kReceivers[] = {RidorSdkUtil::CALLBACK_OBJ, "SecondAdSDK", "Nobody"};
constexpr std::string_view kMethods[] = {"OnAdCallback", "OnVideoReward", "OnVideoClose",
                                         "OnVideoLoadSuccess", "OnBannerClick"};

template <typename T>
T& Make(fuzz::FuzzGame& game, std::string_view name) {
  return game.TheEngine().Root().AddChild(std::string(name)).template Add<T>();
}

// A video button as the screens have it: a caption, and a spinner shown while a video loads.
Button& MakeButton(fuzz::FuzzGame& game) {
  Node& node = game.TheEngine().Root().AddChild("btnVideo");
  node.AddChild("lblFree");
  node.AddChild("picLoad").SetActive(false);
  return node.Add<Button>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzGame game;
  static ScriptedBridge bridge;
  const std::string_view input = fuzz::Text(data, size);
  bridge.answers.clear();
  bridge.messages.clear();
  game.Restart(bridge);
  RegisterServiceComponents(game.TheEngine().Registry());
  Make<SDKManager>(game, "SDKManager");
  Make<AdAdapterSDK>(game, "AdAdapterSDK");
  Make<SecondAdSDK>(game, "SecondAdSDK");
  auto& listener = Make<RewardListener>(game, "Listener");
  listener.input = &input;
  Button* button = &MakeButton(game);
  game.Step();

  for (Script script(input); !script.Done();) {
    switch (script.Byte() % 8) {
      case 0: {
        const ADTrigger trigger{script.Byte() % kTriggers};
        const int value = script.Byte();
        ++listener.unpaid[{trigger, value}];
        SDKManager::Instance->ShowRewardAd(trigger, *button, value);
        break;
      }
      case 1: {
        const std::string_view receiver = kReceivers[script.Byte() % std::size(kReceivers)];
        const std::uint8_t method = script.Byte();
        const std::string chosen(method < std::size(kMethods) ? kMethods[method] : "");
        bridge.messages.push_back(
            {std::string(receiver), chosen.empty() ? script.Line() : chosen, script.Line()});
        break;
      }
      case 2:
        bridge.answers.emplace_back(BridgeValue(script.Byte() % 2 == 1));
        break;
      case 3:
        bridge.answers.emplace_back(BridgeValue(script.Line()));
        break;
      case 4:
        bridge.answers.emplace_back(script.Byte() % 2 ? std::optional<BridgeValue>()
                                                      : BridgeValue(BridgeObject{script.Byte()}));
        break;
      case 5:
        // The screen of the button closes, and another opens.
        button->Owner().Destroy();
        button = &MakeButton(game);
        break;
      case 6:
        RidorSdkUtil::GetInstance().Owner().Destroy();
        break;
      default:
        game.Step(1 + script.Byte() % 4);
        break;
    }
  }
  game.Step(2);
  engine::TakeProblems();
  return 0;
}

// Devices that only remember what was asked of them, and answer what a test tells them to.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/audio.h"
#include "engine/device/bridge.h"
#include "engine/device/clock.h"
#include "engine/device/devices.h"
#include "engine/device/graphics.h"
#include "engine/device/host.h"
#include "engine/device/http.h"
#include "engine/device/preference_file.h"
#include "engine/device/random.h"
#include "engine/device/store.h"
#include "framework/prelude.h"

namespace deepworks::test {

// Every byte of a text is half an em wide, and a sprite is opaque in its left half only.
struct FakeGraphics final : Graphics {
  PixelSize Size() const override { return size; }
  void Draw(Color, float, std::span<const DrawCommand> commands) override {
    frame.assign(commands.begin(), commands.end());
  }
  bool DrawWhenReady(Color background, float scale,
                     std::span<const DrawCommand> commands) override {
    if (held > 0) {
      --held;
      return false;
    }
    Draw(background, scale, commands);
    return true;
  }
  TextMetrics Measure(const TextBlock& block) override;
  float AlphaAt(const Sprite&, Vec2 fraction) override { return fraction.x < 0.5f ? 1 : 0; }

  // One pixel to a unit.
  PixelSize size{1080, 1920};
  // So many of a scene's first frames are held back.
  int held = 0;
  std::vector<DrawCommand> frame;
};

struct FakeAudio final : Audio {
  struct Playback {
    std::string path;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool ended = false;
  };

  std::unique_ptr<Voice> Play(AssetRef<AudioClip> clip, float volume, bool loop) override;
  void SetSuspended(bool) override {}

  std::vector<std::shared_ptr<Playback>> played;
};

// A request waits until `replies` has one for its address.
struct FakeHttp final : Http {
  std::unique_ptr<HttpRequest> Get(const std::string& url) override;

  std::vector<std::string> asked;
  std::map<std::string, HttpReply> replies;
};

// Accepts every call.
struct FakeBridge final : Bridge {
  BridgeValue CallActivity(std::string_view method, const BridgeArguments& arguments) override;
  BridgeValue CallStatic(std::string_view, std::string_view method,
                         const BridgeArguments& arguments) override {
    return CallActivity(method, arguments);
  }
  BridgeValue CallObject(BridgeObject, std::string_view method,
                         const BridgeArguments& arguments) override {
    return CallActivity(method, arguments);
  }
  std::vector<BridgeMessage> TakeMessages() override { return std::exchange(messages, {}); }

  // Each as its method and its text arguments, joined by spaces.
  std::vector<std::string> calls;
  std::vector<BridgeMessage> messages;
};

struct FakeHost final : Host {
  std::string SystemLanguage() const override { return language; }
  Reachability Network() const override { return network; }
  bool SupportsPressure() const override { return pressure; }
  void SetKeepAwake(bool keep_awake) override { awake = keep_awake; }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void ShowMessageBox(const std::string& title, const std::string& text) override {
    message_boxes.push_back(title + ": " + text);
  }

  std::string language = "en";
  Reachability network = Reachability::kLocalNetwork;
  bool pressure = false;
  bool awake = false;
  std::vector<std::string> opened;
  // Each as "title: text".
  std::vector<std::string> message_boxes;
};

struct MemoryPreferenceFile final : PreferenceFile {
  StringMap<PreferenceValue> Load() override { return stored; }
  void Commit(const PreferenceChanges& changes) override;
  void KeepStartCopy() override { start_copy_kept = true; }
  std::optional<SetAside> SetAsideGame() const override { return std::nullopt; }

  StringMap<PreferenceValue> stored;
  bool is_full = false;
  bool start_copy_kept = false;
};

// Seeded chance, except for the whole numbers that a test puts in line.
struct ScriptedRandom final : Random {
  int Int(int min, int max) override;
  float Float(float min, float max) override { return seeded.Float(min, max); }

  std::vector<int> next_ints;
  SeededRandom seeded{1};
};

// It never answers.
struct ClosedStore final : Store {
  void Initialize(std::vector<ProductDefinition>) override {}
  void Deliver(StoreListener&) override {}
};

struct FakeDevices {
  Devices All() {
    return {graphics, audio, http, bridge, host, clock, random, preference_file, store};
  }

  FakeGraphics graphics;
  FakeAudio audio;
  FakeHttp http;
  FakeBridge bridge;
  FakeHost host;
  // 15 January 2027, 08:00 UTC.
  ManualClock clock{WallTime(std::chrono::seconds(1'800'000'000))};
  ScriptedRandom random;
  MemoryPreferenceFile preference_file;
  ClosedStore store;
};

}  // namespace deepworks::test

/*
 * Holds the parts of the fake devices that need more than a line. What a test inspects or sets
 * lives in the device's own public fields, and the voices and requests handed out stay tied to
 * them: a voice writes to a shared playback record, and a request looks up its reply in its owner.
 */
#include "support/fake_devices.h"

#include <algorithm>
#include <cmath>

namespace deepworks::test {
namespace {

struct FakeVoice final : Voice {
  // The record is shared with the audio device's list, so a test can still read it once the voice
  // is gone.
  ~FakeVoice() override { playback->ended = true; }
  void SetVolume(float volume) override { playback->volume = volume; }
  void SetPaused(bool paused) override { playback->paused = paused; }

  std::shared_ptr<FakeAudio::Playback> playback;
};

struct FakeRequest final : HttpRequest {
  FakeRequest(FakeHttp& owner, std::string address) : http(owner), url(std::move(address)) {}
  // Looks anew at each poll, so a reply added after the request began is still found.
  std::optional<HttpReply> Poll() override {
    return http.replies.contains(url) ? std::optional(http.replies[url]) : std::nullopt;
  }

  FakeHttp& http;
  std::string url;
};

}  // namespace

TextMetrics FakeGraphics::Measure(const TextBlock& block) {
  // Ten bytes at size 20 are 100 wide. Wrapped at 40 they take ceil(2.5) = 3 lines. Empty text
  // counts as one line, which also avoids dividing zero by zero.
  const float width = static_cast<float>(block.text.size()) * block.size / 2;
  const float line_width = block.wrap_width > 0 ? std::min(width, block.wrap_width) : width;
  const float lines = width > 0 ? std::ceil(width / line_width) : 1;
  return {{line_width, lines * block.line_height * block.size}, static_cast<int>(lines)};
}

std::unique_ptr<Voice> FakeAudio::Play(AssetRef<AudioClip> clip, float volume, bool loop) {
  auto voice = std::make_unique<FakeVoice>();
  voice->playback =
      played.emplace_back(std::make_shared<Playback>(Playback{clip->path, volume, loop}));
  return voice;
}

std::unique_ptr<HttpRequest> FakeHttp::Get(const std::string& url) {
  asked.push_back(url);
  return std::make_unique<FakeRequest>(*this, url);
}

BridgeValue FakeBridge::CallActivity(std::string_view method, const BridgeArguments& arguments) {
  std::string& call = calls.emplace_back(method);
  for (const BridgeValue& argument : arguments) {
    if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
  }
  return {};
}

void MemoryPreferenceFile::Commit(const PreferenceChanges& changes) {
  // Thrown before the first change, so a failed commit leaves the stored values as they were.
  if (is_full) throw std::runtime_error("the disk is full");
  for (const auto& [key, value] : changes) {
    if (value) {
      stored.insert_or_assign(key, *value);
    } else {
      stored.erase(key);
    }
  }
}

int ScriptedRandom::Int(int min, int max) {
  if (next_ints.empty()) return seeded.Int(min, max);
  // A queued number is returned as it is, even outside min and max, and does not advance the
  // seeded sequence.
  const int value = next_ints.front();
  next_ints.erase(next_ints.begin());
  return value;
}

}  // namespace deepworks::test

/*
 * Runs the game frame by frame and turns requests into touches, clock jumps and messages for the
 * engine. Whatever sends input ends in Step, which advances the simulated devices and then the
 * engine, so the game has had a frame to react when the call returns. Paths are resolved anew for
 * each request, and a path without a node throws before any input is sent. Preferences set before
 * the first frame are committed at once, and the next step marks the start on the preference file.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/preferences.h"
#include "services/ridor_sdk_util.h"

namespace driver {
namespace {

using engine::Node;
using engine::TouchAction;
using engine::Vec2;

// Some three centuries, which keeps the clock far from overflowing.
constexpr double kMostSeconds = 1e10;
// A view may glide to its target.
constexpr int kMostRevealFrames = 2 * engine::kStepsPerSecond;

std::int64_t FramesIn(double seconds) {
  // The range check is negated so that NaN, which fails both comparisons, throws too.
  if (!(seconds >= 0 && seconds <= kMostSeconds)) {
    throw Failure(fmt::format("cannot run for {} seconds", seconds));
  }
  return std::llround(seconds * engine::kStepsPerSecond);
}

platform::HeadlessOptions DeviceOptions(const Options& options) {
  platform::HeadlessOptions devices = options.devices;
  // A certificate file given for the devices wins; the game's own setting only fills the gap.
  if (devices.http.ca_file.empty()) devices.http.ca_file = options.game.settings.ca_file;
  return devices;
}

deepworks::ApplicationOptions GameOptions(const Options& options) {
  deepworks::ApplicationOptions game = options.game;
  // The device options decide the folder, overwriting any in the game settings, so that the game
  // and its devices share one.
  game.settings.data_folder = options.devices.data_folder;
  return game;
}

// Asks the views around the node, the innermost first. False when there is none.
bool AskToReveal(const Node& node) {
  bool asked = false;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    // The walk goes on after the first view, since with nested views an outer one may have to move
    // as well.
    for (engine::Revealer* view : above->GetAll<engine::Revealer>()) {
      view->Reveal(node);
      asked = true;
    }
  }
  return asked;
}

// With the preference file and the web that the options put in place of the real ones.
engine::Devices GameDevices(platform::Headless& headless, const Options& options) {
  const engine::Devices real = headless.Devices();
  engine::PreferenceFile& preference_file = options.preference_file
                                                ? options.preference_file(headless.preference_file)
                                                : real.preference_file;
  engine::Http& http = options.http ? *options.http : real.http;
  return {real.graphics, real.audio,      http,      real.bridge, real.host, real.clock,
          real.random,   preference_file, real.store};
}

}  // namespace

// The application is built on the devices, so they must stay declared before it: members are
// constructed in that order and destroyed in reverse.
Driver::Driver(const Options& options)
    : devices_(DeviceOptions(options)),
      application_(GameDevices(devices_, options), GameOptions(options)) {}

void Driver::Step(std::int64_t frames) {
  for (; frames > 0; --frames) {
    // The exchange clears the flag, so the mark is made once, ahead of the first frame that
    // follows the prepared values.
    if (std::exchange(prepared_, false)) devices_.preference_file.MarkStart();
    devices_.PassStep();
    if (!took_) {
      GetEngine().Step();
      continue;
    }
    // Measured in real time, since the simulated clock says nothing about cost. Passing the
    // devices' step stays outside the measurement.
    const auto start = std::chrono::steady_clock::now();
    GetEngine().Step();
    GetEngine().Draw();
    took_(std::chrono::steady_clock::now() - start);
  }
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

void Driver::Play(double seconds) {
  for (auto frames = FramesIn(seconds); frames > 0; --frames) {
    Step();
    // With a frame timer set, Step has drawn already, and a second drawing would be wasted.
    if (!took_) GetEngine().Draw();
  }
}

void Driver::Away(double seconds) {
  // Negative spans pass, as the clock may go backwards; NaN does not.
  if (!(std::abs(seconds) <= kMostSeconds)) {
    throw Failure(fmt::format("cannot be away for {} seconds", seconds));
  }
  GetEngine().SetPaused(true);
  // The clock jumps while the engine is paused, so the gap falls between pause and resume. The
  // largest span, 1e10 seconds, is 1e16 microseconds and fits in 64 bits.
  devices_.clock.Advance(round<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
  GetEngine().SetPaused(false);
  Step();
}

void Driver::Tap(std::string_view path) {
  const Node& node = At(path);
  const Inspector inspector(GetEngine());
  const std::optional<Vec2> point = inspector.PointThatReaches(node);
  // Thrown before the finger goes down, so a failed tap leaves no touch behind.
  if (!point) throw Failure(fmt::format("{} {}", path, inspector.WhyOutOfReach(node)));
  const int finger = FreeFinger();
  // Both touches use the point found beforehand, even if the node moves in the frame between them.
  Touch(finger, TouchAction::kDown, *point);
  Touch(finger, TouchAction::kUp, *point);
}

void Driver::Reveal(std::string_view path) {
  if (!At(path).IsVisible()) throw Failure(fmt::format("{} is hidden", path));
  // A view may need several frames to arrive, so it is asked again each frame, for two seconds of
  // game time at most. The node is looked up each time because a step may remove or replace it.
  for (int frame = 0; frame < kMostRevealFrames; ++frame) {
    const bool asked = AskToReveal(At(path));
    if (asked) Step();
    // Checked before giving up, so a node that no view surrounds still succeeds when it is already
    // in view.
    if (Inspector(GetEngine()).IsInView(At(path))) return;
    if (!asked) break;
  }
  throw Failure(fmt::format("{} cannot be brought into view", path));
}

void Driver::Touch(int finger, TouchAction action, Vec2 point) {
  GetEngine().Touch(finger, action, point);
  Step();
}

void Driver::Wheel(Vec2 point, float notches) {
  GetEngine().Wheel(notches, point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, so that a drag of 0 seconds still reaches its target. Four moves give
  // shares of 0.25, 0.5, 0.75 and 1, and with press and release the drag takes six frames.
  const std::int64_t moves = std::max<std::int64_t>(FramesIn(seconds), 1);
  const int finger = FreeFinger();
  Touch(finger, TouchAction::kDown, from);
  for (std::int64_t move = 1; move <= moves; ++move) {
    const float share = static_cast<float>(move) / static_cast<float>(moves);
    Touch(finger, TouchAction::kMove, glm::mix(from, to, share));
  }
  Touch(finger, TouchAction::kUp, to);
}

void Driver::Partner(std::string_view message) {
  devices_.bridge.Send({.receiver = std::string(deepworks::RidorSdkUtil::CALLBACK_OBJ),
                        .method = deepworks::RidorSdkUtil::kAnswerMethod,
                        .text = std::string(message)});
  Step();
}

Node* Driver::Find(std::string_view path) {
  if (path.starts_with('/')) return GetEngine().Root().Find(path.substr(1));
  return UiRoot(GetEngine()).Find(path);
}

NodeInfo Driver::Describe(std::string_view path) {
  return Inspector(GetEngine()).Describe(At(path));
}

std::vector<NodeInfo> Driver::Tree(std::string_view path) {
  return Inspector(GetEngine()).DescribeVisibleBelow(At(path));
}

std::optional<engine::PreferenceValue> Driver::Get(std::string_view key) {
  const engine::PreferenceValue* value = GetEngine().Prefs().Find(key);
  // Returns a copy, which stays valid when the preference changes later.
  return value ? std::optional(*value) : std::nullopt;
}

void Driver::Set(std::string_view key, engine::PreferenceValue value) {
  GetEngine().Prefs().Set(key, std::move(value));
  // In a running game only a checkpoint may commit.
  if (HasStarted()) return;
  if (!GetEngine().Prefs().Commit()) throw Failure("the preference could not be stored");
  // Set only after a successful commit; Step uses it up.
  prepared_ = true;
}

void Driver::Shot(const std::filesystem::path& png_file) {
  // Steps usually run without drawing, so the picture is brought up to date first.
  GetEngine().Draw();
  devices_.graphics.SavePng(png_file);
}

std::vector<std::string> Driver::Problems() { return engine::TakeProblems(); }

Node& Driver::At(std::string_view path) {
  if (Node* node = Find(path)) return *node;
  throw Failure(fmt::format("there is no node {}", path));
}

bool Driver::HasStarted() { return GetEngine().GetWorld().FrameCount() > 0; }

// The lowest number not in use, so that a tap or drag does not disturb a finger held down through
// Touch: with 0 and 1 down it gives 2. Ended and cancelled touches count as free.
int Driver::FreeFinger() {
  const auto is_down = [touches = GetEngine().GetInput().Touches()](int finger) {
    return std::ranges::any_of(touches, [finger](const engine::Touch& touch) {
      return touch.finger == finger && touch.phase != engine::TouchPhase::kEnded &&
             touch.phase != engine::TouchPhase::kCancelled;
    });
  };
  int finger = 0;
  while (is_down(finger)) ++finger;
  return finger;
}

}  // namespace driver

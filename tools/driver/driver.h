// The real game without a window, on a simulated clock, played as a finger would play it. It is
// what scenario tests, the playing bot and deepworks-drive use; docs/driver.md explains it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "driver/inspector.h"
#include "platform/headless.h"

namespace driver {

struct Options {
  platform::HeadlessOptions devices;
  deepworks::ApplicationOptions game;
  // Where given, the game keeps its preferences through what this makes of the real file, which
  // must outlive the driver: a trial that watches every commit.
  std::function<engine::PreferenceFile&(platform::SqlitePreferenceFile&)> preference_file;
  // Where given, the game asks the web through this in place of the real one. It must outlive the
  // driver.
  engine::Http* http = nullptr;
};

// The driver cannot do what was asked. The game goes on.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Only one can exist at a time. Destroying it quits the game as the window's close button does.
//
// A path starts below the UI root, or with "/" above the top-level nodes. Points are in pixels from
// the top left corner. Whatever takes a path throws Failure when there is no such node.
class Driver {
 public:
  // The game starts with the first frame that is run.
  explicit Driver(const Options& options);

  void Step(std::int64_t frames = 1);
  void Wait(double seconds);
  // As Wait, and draws each frame.
  void Play(double seconds);
  // Pauses, moves the clock forwards or backwards, resumes and runs a frame.
  void Away(double seconds);

  // How long a frame's step and its drawing took together.
  using FrameTime = std::chrono::duration<double, std::milli>;
  // While it is set, every frame that the driver runs is drawn as well, as in a window, and timed.
  // An empty one stops that.
  void DrawEveryFrame(std::function<void(FrameTime)> took) { took_ = std::move(took); }

  // Presses and releases, a frame for each, on a point where a press reaches the node.
  void Tap(std::string_view path);
  // Scrolls or pans the views around the node until it is in view.
  void Reveal(std::string_view path);
  // These two send one event and run a frame.
  void Touch(int finger, engine::TouchAction action, engine::Vec2 point);
  void Wheel(engine::Vec2 point, float notches);
  // Presses, moves at an even speed for that long, and releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  // Delivers one message from the partner, such as "VideoAdmin|0", as the far side sends its
  // answer to a video, and runs a frame.
  void Partner(std::string_view message);

  // Null when there is no such node.
  engine::Node* Find(std::string_view path);
  NodeInfo Describe(std::string_view path);
  // Every visible node below the one at the path, parents first.
  std::vector<NodeInfo> Tree(std::string_view path = {});

  std::optional<engine::PreferenceValue> Get(std::string_view key);
  // Raises no event. Before the first frame it prepares the saved game, and is stored at once.
  void Set(std::string_view key, engine::PreferenceValue value);

  void Shot(const std::filesystem::path& png_file);

  // Each gives what has come about since it was last asked.
  std::vector<std::string> Problems();
  std::vector<platform::Call> Calls() { return devices_.calls.Take(); }

  // After this, frames do nothing.
  void Quit() { GetEngine().Quit(); }

  platform::Headless& Devices() { return devices_; }
  engine::Engine& GetEngine() { return application_.GetEngine(); }

 private:
  engine::Node& At(std::string_view path);
  bool HasStarted();
  int FreeFinger();

  platform::Headless devices_;
  deepworks::Application application_;
  bool prepared_ = false;
  std::function<void(FrameTime)> took_;
};

}  // namespace driver

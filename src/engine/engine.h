// The engine as a whole: it owns the world, the assets and the preferences, and is run from
// outside, one step at a time. Only one exists at any moment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/device/devices.h"
#include "engine/scene/input.h"
#include "engine/scene/viewport.h"
#include "engine/scene/world.h"

namespace engine {

class AssetStore;
class ComponentRegistry;
class HitMap;
class Preferences;

struct EngineOptions {
  // The asset folder. With several, a file comes from the first that has it.
  std::vector<std::string> asset_roots;
  // The paths of the scenes' templates, by scene number.
  std::vector<std::string> scenes;
  // Behind everything, and in the bars beside the canvas.
  Color background = kBlack;
};

class Engine {
 public:
  static Engine& Current() { return *current_; }

  // Throws when the asset folder is unusable.
  Engine(const Devices& devices, EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const Devices& Device() const { return devices_; }
  AssetStore& Assets() { return *assets_; }
  Preferences& Prefs() { return *preferences_; }
  ComponentRegistry& Registry() { return *registry_; }
  World& GetWorld() { return world_; }
  Node& Root() { return world_.Root(); }
  const Viewport& View() const { return viewport_; }
  const Input& GetInput() const { return input_; }

  // At the start of the next frame, replaces every node that is not kept across scenes.
  void LoadScene(int number) { next_scene_ = number; }
  // The number of the scene that stands; nothing before the first.
  std::optional<int> Scene() const { return scene_; }

  // Runs one frame of game time. Nothing runs while paused or after Quit.
  void Step();
  // Draws the world as it is. It changes nothing of the world, and can be left out; but while a
  // scene's first frame is held back (Graphics::DrawWhenReady) the scene takes no taps.
  void Draw();
  // What a press would reach now.
  HitMap Hits() const;

  // Input in pixels from the window's top left corner, for the next frame.
  void Touch(int finger, TouchAction action, Vec2 pixel) { input_.Queue({finger, action, pixel}); }
  void Wheel(float notches, Vec2 pixel) { input_.QueueWheel(notches, pixel); }

  // Each tells the components at once, and only of a change.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();
  bool HasQuit() const { return quit_; }

 private:
  void FitWindow();
  void EnterScene(int number);

  static inline Engine* current_ = nullptr;

  Devices devices_;
  EngineOptions options_;
  std::unique_ptr<AssetStore> assets_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<ComponentRegistry> registry_;
  Viewport viewport_;
  Input input_;
  World world_;
  std::optional<int> scene_;
  std::optional<int> next_scene_;
  // Whether a frame of the scene was shown, and whether one was drawn and held back.
  bool scene_shown_ = true;
  bool holding_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_ = false;
};

}  // namespace engine

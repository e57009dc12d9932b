// The game on some set of devices, from its start to its orderly end. Whoever owns the devices
// runs the engine's frames.
#pragma once

#include <string>
#include <vector>

#include "framework/process.h"
#include "framework/settings.h"

namespace deepworks {

// The title of its window and of its message boxes.
inline constexpr char kGameName[] = "Deepworks";

struct ApplicationOptions {
  SettingValues settings;
  // A scene template to start with in place of the game, such as "Scene/Gallery".
  std::string scene;
  // Folders whose files are taken before the game's own assets.
  std::vector<std::string> asset_overlays;
};

class Application {
 public:
  // The game starts, and first reads its saved data, with the engine's first frame. Throws
  // std::runtime_error when the assets or the scene are not there.
  Application(const Devices& devices, const ApplicationOptions& options);
  // Quits as the window's close button does, unless that has happened.
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  Engine& GetEngine() { return process_.GetEngine(); }

 private:
  Process process_;
};

}  // namespace deepworks

/*
 * Builds the game on the devices it is handed. The constructor starts the process with its asset
 * folders and scene list, copies the settings, registers the components, installs the ports and
 * only then asks for the first scene. The destructor asks the engine to quit.
 */
#include "app/application.h"

#include <stdexcept>

#include "app/locations.h"
#include "app/wiring.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"
#include "framework/scenes.h"
#include "platform/storage/user_folders.h"

namespace deepworks {
namespace {

constexpr char kFirstScene[] = "Scene/Start";
constexpr char kGameScene[] = "Scene/Game";

// The colour "bars" of the styles.
constexpr Color kBackground{0x3D / 255.0f, 0x2A / 255.0f, 0x55 / 255.0f};

std::string FirstScene(const ApplicationOptions& options) {
  return options.scene.empty() ? kFirstScene : options.scene;
}

EngineOptions EngineOptionsFor(const ApplicationOptions& options) {
  // The overlays go in ahead of the installed assets, so that a file found in both is taken from
  // the overlay.
  std::vector<std::string> roots = options.asset_overlays;
  roots.push_back(FindAssetFolder(platform::ProgramFolder()));
  return {.asset_roots = std::move(roots),
          .scenes = {FirstScene(options), kGameScene},
          .background = kBackground};
}

}  // namespace

Application::Application(const Devices& devices, const ApplicationOptions& options)
    : process_(devices, EngineOptionsFor(options)) {
  static_cast<SettingValues&>(Settings::Instance()) = options.settings;
  RegisterGameComponents(GetEngine().Registry());
  InstallPorts();
  // Loading the template here turns a missing scene into an exception from the constructor, before
  // the engine is asked for the scene.
  if (!GetEngine().Assets().Load<Template>(FirstScene(options))) {
    throw std::runtime_error("Cannot load the scene " + FirstScene(options));
  }
  GetEngine().LoadScene(scene::kStart);
}

Application::~Application() { GetEngine().Quit(); }

}  // namespace deepworks

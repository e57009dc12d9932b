/*
 * Puts together the desktop devices, starts the game on them and runs its frames in a window. The
 * order of the locals matters, both for what each one needs when it is made and because they are
 * destroyed in reverse.
 */
#include "app/windowed_play.h"

#include <random>

#include "engine/device/random.h"
#include "framework/resource_manager.h"
#include "platform/audio/mixer_audio.h"
#include "platform/host/desktop_host.h"
#include "platform/network/curl_http.h"
#include "platform/stand_ins/sandbox_store.h"
#include "platform/stand_ins/stand_in_bridge.h"
#include "platform/storage/sqlite_preference_file.h"
#include "platform/system_clock.h"
#include "platform/window/window.h"
#include "platform/window/window_loop.h"

namespace deepworks {

void PlayInWindow(const ApplicationOptions& options, std::optional<PixelSize> size) {
  // This comes first, so that a second game is refused before it shows a window.
  platform::SqlitePreferenceFile preference_file(options.settings.data_folder);
  platform::Window window(kGameName, size);
  const std::unique_ptr<Audio> audio = platform::OpenAudio();
  platform::CurlHttp http({.ca_file = options.settings.ca_file});
  platform::StandInBridge bridge;
  platform::DesktopHost host;
  platform::SystemClock clock;
  SeededRandom random(std::random_device{}());
  platform::SandboxStore store(preference_file.Folder(), clock);

  // Made after the devices, so it is destroyed before them: its destructor tells the engine to
  // quit while the window, the store and the preference file are still there.
  Application application(
      {window.Screen(), *audio, http, bridge, host, clock, random, preference_file, store},
      options);
  // The icon is one of the game's assets, so it has to wait for the application. Without it the
  // game runs on all the same.
  if (const auto icon = ResourceManager::LoadTexture("AppIcon")) window.SetIcon(*icon);
  platform::RunInWindow(application.GetEngine(), window, clock);
}

}  // namespace deepworks

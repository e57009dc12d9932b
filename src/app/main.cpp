/*
 * Starts the windowed game: sets up the command line, has its failures shown on the desktop, and
 * plays with the settings and size that it read.
 */
#include <exception>
#include <string>

#include "app/command_line.h"
#include "app/failed_start.h"
#include "app/locations.h"
#include "app/windowed_play.h"
#include "platform/host/desktop_host.h"
#include "platform/storage/user_folders.h"

int main(int argc, char** argv) {
  using namespace deepworks;
  // Declared before command_line, which keeps a pointer to it.
  platform::DesktopHost host;
  CommandLine command_line("deepworks", "Deepworks: dig deep, haul it up and sell it.");
  command_line.ShowFailuresIn(host, kGameName, [&host] {
    try {
      return FailedStartHeading(host, FindAssetFolder(platform::ProgramFolder()));
    } catch (const std::exception&) {
      // The assets may be the very thing that is missing, and an exception from here would escape
      // from Run's own handler, so the message goes without a heading.
      return std::string();
    }
  });
  return command_line.Run(argc, argv, [](const Launch& launch) {
    PlayInWindow({.settings = launch.settings}, launch.size);
  });
}

#include "app/command_line.h"
#include "app/windowed_play.h"
#include "platform/host/desktop_host.h"

int main(int argc, char** argv) {
  using namespace deepworks;
  platform::DesktopHost host;
  CommandLine command_line("deepworks", "Deepworks: dig deep, haul it up and sell it.");
  command_line.ShowFailuresIn(host, kGameName);
  return command_line.Run(argc, argv, [](const Launch& launch) {
    PlayInWindow({.settings = launch.settings}, launch.size);
  });
}

#include "app/command_line.h"
#include "app/windowed_play.h"

int main(int argc, char** argv) {
  using namespace deepworks;
  CommandLine command_line("deepworks", "Deepworks: dig deep, haul it up and sell it.");
  return command_line.Run(argc, argv, [](const Launch& launch) {
    PlayInWindow({.settings = launch.settings}, launch.size);
  });
}

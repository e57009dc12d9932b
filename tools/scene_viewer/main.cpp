// Shows one scene template in a window, to be tried with the mouse.

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/windowed_play.h"

int main(int argc, char** argv) {
  using namespace deepworks;
  CommandLine command_line("deepworks-view", "Shows a scene template in a window.");
  // The player's own saved game is no place for experiments.
  command_line.Parser().get_option("--data-dir")->required();
  std::string scene;
  command_line.Parser()
      .add_option("--scene", scene, "The template, such as Scene/Gallery")
      ->type_name("PATH")
      ->required();

  return command_line.Run(argc, argv, [&](const Launch& launch) {
    PlayInWindow({.settings = launch.settings, .scene = scene}, launch.size);
  });
}

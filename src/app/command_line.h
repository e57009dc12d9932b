// The command line of the game, and of the tools that run it with further options of their own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "framework/settings.h"

namespace CLI {
class App;
}

namespace engine {
class Host;
}

namespace deepworks {

// What --data-dir, --settings and --size come to.
struct Launch {
  // With the data folder filled in.
  SettingValues settings;
  std::optional<PixelSize> size;
};

class CommandLine {
 public:
  CommandLine(std::string program, std::string description);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;
  ~CommandLine();

  // For adding options.
  CLI::App& Parser() { return *parser_; }

  // Whatever goes wrong is then also shown in a message box with this title, since a player who
  // starts the game from a menu never sees standard error, below the heading that the function
  // gives, unless that is empty. The host must outlive Run.
  void ShowFailuresIn(engine::Host& host, std::string title,
                      std::function<std::string()> heading = {});

  // Reads the arguments and the settings file, runs the program and gives its exit status.
  // Whatever goes wrong on the way becomes one line on standard error.
  int Run(int argc, const char* const* argv, const std::function<void(const Launch&)>& program);

 private:
  Launch ReadLaunch() const;

  std::unique_ptr<CLI::App> parser_;
  engine::Host* failure_host_ = nullptr;
  std::string failure_title_;
  std::function<std::string()> failure_heading_;
  std::optional<std::string> data_folder_;
  std::optional<std::string> settings_file_;
  std::optional<std::string> size_;
};

}  // namespace deepworks
